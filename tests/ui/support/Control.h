#pragma once
// Finds a control of the window by its object name, the name the tab that builds it gives it. A
// control that is missing, or of another type, ends the run with its name: a test must never
// go on with a null control.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <class T>
T* Control(const QObject* root, const char* name) {
    T* control = root->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control named %s of type %s under %s", name, T::staticMetaObject.className(),
               qPrintable(root->objectName()));
    return control;
}
