#pragma once
// The Serch tab: the search field, the search modes and the result list. What the list holds is
// decided in the core; these handlers read the controls, call it and show the lines.

#include <QSize>
#include <QWidget>
#include <string>
#include <string_view>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class TCuteButton;
class TDictionaryShelf;
class TFindList;
class TTabServices;
class TWordNotebook;

class TSearchTab : public QWidget {
    Q_OBJECT
public:
    // Find searches the reference dictionaries on `shelf` after the notebook's words.
    TSearchTab(TWordNotebook& notebook, TDictionaryShelf& shelf, TTabServices& services,
               QWidget* parent);

    QLineEdit* FindEdit;
    TCuteButton* FindBtn;
    TFindList* FindList;
    QComboBox* FindCombo;
    TCuteButton* FLCLSBtn;
    QMenu* PopupFind;
    QAction* CopyToClipbord2;
    QAction* EditData2;

    // An empty search, as after New.
    void Reset();
    // The result list grows with the window's client area.
    void FitToClientArea(const QSize& clientArea);

    void FindBtnClick();
    void FindEditKeyDown(); // Return in FindEdit
    void FLCLSBtnClick();
    void FindListClick();
    void FindListDblClick();
    void EditData2Click();
    void CopyToClipbord2Click();
    // The List menu's listings by part of speech: nouns, adjectives, verbs.
    void N3Click();
    void N4Click();
    void N5Click();

signals:
    // The user wants word `index` on the Input tab.
    void EditWordRequested(int index);
    // The user wants a reference dictionary's word on the Input tab, to register it.
    void AdoptWordRequested(const std::string& name, const std::string& kana,
                            const std::string& hinsi);
    // The tab has something to show and asks to be the one on top.
    void RaiseRequested();

private:
    void BuildControls();
    void ListByHinsi(std::string_view hinsi);

    TWordNotebook& FNotebook;
    TDictionaryShelf& FShelf;
    TTabServices& FServices;
};
