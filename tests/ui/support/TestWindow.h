#pragma once
// The real main window as every window test starts and ends it.

#include <QStringList>
#include <memory>

#include "TScriptedDialogs.h"
#include "app/UTango.h"

// A window whose boxes and file dialogs are the scripted ones; `dialogs` points at them.
std::unique_ptr<TForm1> MakeTestWindow(const QStringList& arguments, TScriptedDialogs*& dialogs);

// Ends a test's window without the saving question its changes would raise.
void CloseTestWindow(std::unique_ptr<TForm1>& form);
