#pragma once
// The List tab: the grid of every word. Grid rows are found again by their name, never by
// their number, because the user may have re-sorted the grid since it was filled.

#include <QWidget>
#include <chrono>

class QAction;
class QMenu;
class TStrSortGrid;
class TTabServices;
class TWordNotebook;

class TListTab : public QWidget {
    Q_OBJECT
public:
    TListTab(TWordNotebook& notebook, TTabServices& services, QWidget* parent);

    TStrSortGrid* ListGrid;
    QMenu* PopupList;
    QAction* CopyToClipbord1;
    QAction* EditData1;
    QAction* Seiri;
    QAction* sakujo;

    // The grid as after New: the header row and one empty row.
    void Reset();
    void RefreshListGrid();
    void Copy1Execute();
    void EditData1Click();
    void ListGridDblClick();
    void SeiriClick();
    void sakujoClick();

    bool SeiriRunning() const { return FSeiriRunning; }
    // How long the organise pass works between two looks at the window's events: short enough
    // that the window answers at once, long enough that looking costs nothing next to working.
    // Tests set zero to have the pass yield after every word.
    void SetSeiriSlice(std::chrono::steady_clock::duration slice) { FSeiriSlice = slice; }

signals:
    // The user wants word `index` on the Input tab.
    void EditWordRequested(int index);

private:
    void BuildControls();
    void ShowWordStored(int index, bool isNew);

    TWordNotebook& FNotebook;
    TTabServices& FServices;
    bool FSeiriRunning = false;
    std::chrono::steady_clock::duration FSeiriSlice = std::chrono::milliseconds(8);
};
