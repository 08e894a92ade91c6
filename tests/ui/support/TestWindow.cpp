/*
 * Ownership of the dialogs passes to the window, leaving the test a plain pointer.
 */
#include "TestWindow.h"
#include "gui/notebook/TWordNotebook.h"

std::unique_ptr<TForm1> MakeTestWindow(const QStringList& arguments, TScriptedDialogs*& dialogs) {
    auto scripted = std::make_unique<TScriptedDialogs>();
    // Taken before the move empties `scripted`.
    dialogs = scripted.get();
    return std::make_unique<TForm1>(arguments, std::move(scripted));
}

void CloseTestWindow(std::unique_ptr<TForm1>& form) {
    if (form)
        form->Notebook().SetModified(false);
    form.reset();
}
