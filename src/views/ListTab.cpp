// The List tab: the grid of every word.

#include "app/UTango.h"
#include "controls/TStrSortGrid.h"
#include "views/TSpinEdit.h"

void TForm1::BindListTab() {}

void TForm1::RefreshListGrid() {
    const int count = TangoList.Count();
    const std::vector<std::string>& names = TangoList.Names();
    const std::vector<std::string>& kanas = TangoList.Kanas();
    const std::vector<std::string>& hinsis = TangoList.Hinsis();
    ListGrid->BeginUpdate();
    ListGrid->SetRowCount(count + 2);
    for (int i = 0; i < count; ++i) {
        ListGrid->SetCells(0, i + 1, names[i]);
        ListGrid->SetCells(1, i + 1, kanas[i]);
        ListGrid->SetCells(2, i + 1, hinsis[i]);
    }
    for (int col = 0; col < 3; ++col)
        ListGrid->SetCells(col, count + 1, std::string());
    ListGrid->EndUpdate();
    // When the shown number changes, the Input tab moves to its empty slot.
    InputNo->SetValue(count);
}
