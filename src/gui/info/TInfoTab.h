#pragma once
// The Info tab: the rabbit, its buttons and the conversation log.

#include <QImage>
#include <QList>
#include <QWidget>

#include <cstdint>

#include "core/talk/TRabbitWalker.h"
#include "gui/dialogs/TDialogs.h"

class QAction;
class QLabel;
class QMenu;
class TCuteButton;
class TDictionaryShelf;
class TImage;
class TLogMemo;
class TTabServices;
class TWordNotebook;

class TInfoTab : public QWidget {
    Q_OBJECT
public:
    // The health check names the reference dictionaries on `shelf` beside the notebook's words.
    TInfoTab(TWordNotebook& notebook, const TDictionaryShelf& shelf, TTabServices& services,
             QWidget* parent);

    TImage* imgRabit;
    TCuteButton* SysInfoBtn;
    TCuteButton* SpeakBtn;
    TCuteButton* CLSBtn;
    TCuteButton* HaikuBtn;
    TCuteButton* TatakuBtn;
    QMenu* PopupText;
    QAction* Cut1;
    QAction* Copy2;
    QAction* Paste1;
    QAction* SaveLog1;
    QAction* OpenLog1;
    TFileDialogSpec sdLog;
    TFileDialogSpec odLog;

    TRabbitWalker& Rabbit() { return FRabbit; }
    const QList<QImage>& RabbitPictures() const { return FRabbitPictures; }

    void CLSBtnClick();
    void SpeakBtnClick();
    void CuteButton1Click();
    void HaikuBtnClick();
    void Timer2Timer();
    void TatakuBtnClick();
    void imgRabitClick();
    void SysInfoBtnClick();
    void SaveLog1Click();
    void LogOpen1Click();
    void Cut1Click();
    void Copy2Click();
    void Paste1Click();
    void imgRabitMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void SysInfoBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void SpeakBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void CuteButton1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void HaikuBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void TatakuBtnMouseMove(Qt::KeyboardModifiers shift, int x, int y);

private:
    void BuildControls();
    void Connect();

    TWordNotebook& FNotebook;
    const TDictionaryShelf& FShelf;
    TTabServices& FServices;
    TLogMemo* FLogMemo;          // "Memo1"
    QLabel* FTitleLabel;         // "Label4"
    TCuteButton* FOneWordBtn;    // "CuteButton1"
    QList<QImage> FRabbitPictures; // 0 standing, 1 arms raised, 2 struck
    // The rabbit's walk: its frame, hop and stun.
    TRabbitWalker FRabbit;
    uint64_t FLogOpens = 0; // Open Logs begun; only the last one's log is shown
};
