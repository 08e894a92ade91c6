#pragma once
// How every tab puts its controls on the page: each control keeps the name, place and size it
// has always had, so tests, screen readers and the screenshots find it again. Those coordinates
// are written where each control is made: in each tab's BuildControls (src/gui/*/T*Tab.cpp), and
// for the page control and the status bar in src/app/TForm1Layout.cpp.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QFont;
class QMenu;
class QToolButton;
class QWidget;
class TCuteButton;
class TPushButton;

inline const QColor Aqua(0, 255, 255);
inline const QColor Teal(0, 128, 128);
inline const QColor Yellow(255, 255, 0);

// Screen readers and desktop automation find a control by this name; `description` says what
// a control holds where its name alone does not.
void Describe(QWidget* control, const QString& name, const QString& description = QString());

QFont PixelFont(const QString& family, int pixels);

template <class T>
T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

template <class T>
T* Placed(T* widget, const char* name, int left, int top, int width, int height) {
    Named(widget, name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {});
QAction* Separator(QMenu* menu, const char* name);

// A picture from the resources, drawn at twice the size on a screen that wants it.
QImage Picture(const QString& resource);
// A 32 x 16 picture holds the normal image on the left and the disabled one on the right.
QIcon ButtonIcon(const QString& resource);

QToolButton* ToolButton(QWidget* page, const char* name, int left, int top,
                        const QString& resource, const QString& hint);
TPushButton* PushButton(QWidget* page, const char* name, const QString& caption, int left,
                        int top, int width, int height);
QComboBox* DropDownList(QWidget* page, const char* name, int left, int top, int width,
                        const QStringList& items);
TCuteButton* CuteButton(QWidget* page, const char* name, const QString& caption, int left, int top,
                        int width, int height, const QColor& color, bool flat);
// A widget that fills its page and follows it when the window is resized.
void FillPage(QWidget* page, QWidget* widget);
