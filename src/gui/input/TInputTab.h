#pragma once
// The Input tab: one word at a time, registered, overwritten, browsed and deleted here.
// The number box selects a slot: 0 .. Count - 1 are the words, Count is the empty slot for a
// new word.

#include <QWidget>
#include <string>

class QComboBox;
class QLineEdit;
class QObject;
class QToolButton;
class TCompoString;
class TLongTextField;
class TPushButton;
class TSpinEdit;
class TTabServices;
class TWordNotebook;

class TInputTab : public QWidget {
    Q_OBJECT
public:
    TInputTab(TWordNotebook& notebook, TTabServices& services, QWidget* parent);

    QToolButton* BtnBackTop;
    QToolButton* oneback;
    QToolButton* NextBtn;
    QToolButton* LastDataBtn;
    TPushButton* btnMeisi;
    TPushButton* btnKeiyousi;
    TPushButton* btnDousi;
    TPushButton* TorokuBtn;
    TSpinEdit* InputNo;

    // The editors empty and the number box free, as after New.
    void Reset();
    // Word `index` in the editors, through the number box.
    void ShowWord(int index);
    // A word from elsewhere (a reference dictionary) in the editors on the empty slot, ready to
    // be registered.
    void AdoptWord(const std::string& name, const std::string& kana, const std::string& hinsi);

    void InputNoChange();
    void ShowRecord(int N);
    void TorokuBtnClick();
    void Button1Click();
    void BtnBackTopClick();
    void onebackClick();
    void NextBtnClick();
    void LastDataBtnClick();
    void Button2Click();
    void btnMeisiClick();
    void btnKeiyousiClick();
    void btnDousiClick();
    void SKJSyllabary1CompositionStr(QObject* Sender, const std::string& Value);
    void btnMeisiMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void btnKeiyousiMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void btnDousiMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void TorokuBtnMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

private:
    void BuildControls();
    void Connect();
    // After the words changed as a whole the number box goes to the empty slot.
    void GoToEmptySlot();
    // A word's fields in the editors.
    void ShowFields(const std::string& name, const std::string& kana, const std::string& hinsi);

    TWordNotebook& FNotebook;
    TTabServices& FServices;
    QLineEdit* FNameEdit;      // "Edit1"
    QLineEdit* FKanaEdit;      // "Edit2"
    QComboBox* FHinsiCombo;    // "ComboBox1"
    TPushButton* FResetBtn;    // "Button1"
    TPushButton* FDeleteBtn;   // "Button2"
    // Listens to the input method's compositions in the name field: "CompoString1".
    TCompoString* FCompositionListener;
    // The name and reading, which keep a loaded text too long to show whole.
    TLongTextField* FNameField = nullptr;
    TLongTextField* FKanaField = nullptr;
};
