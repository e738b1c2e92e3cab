#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace Ui {
class CommIndicator;
}

namespace vt {

class CommLog;

// The communication log window: shows the traffic with the processor that the link writes
// into the log while this window is open. Every 200 ms it shows what was added; a log past
// 60000 characters is appended to the log file and the display starts empty again, and so
// is the log when the user double-clicks the text.
class CommIndicator : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 200;
    static constexpr int kSpillLength = 60000;
    static inline const QString kLogFileName = QStringLiteral("CommIndicator.txt");
    // The log file holds the newest traffic: past this size it becomes the previous log
    // file (the same name with ".old" before its extension) and a new one starts, so a
    // noisy device never takes more than about twice this.
    static constexpr qint64 kMaxLogFileBytes = 4 << 20;
    // The previous log file beside logFile.
    static QString PreviousLogFile(const QString& logFile);
    // The log's text as the window shows it: its fixed words in the user's language (every
    // piece the link adds holds them whole, so a piece is translated on its own).
    static QString ShownLogText(QString text);

    // Opening the window switches the log on and deletes an existing logFile (and the
    // previous one). The file is written only as a regular file of its own, never through
    // a link, never a pipe or a device.
    CommIndicator(CommLog& log, QString logFile, QWidget* parent = nullptr);
    // The log goes off with the window.
    ~CommIndicator() override;

    // "联机命令显示开关": switches the logging of heartbeat bytes on and off.
    void Command1_Click();
    // The 200 ms refresh.
    void Timer1_Timer();
    // Appends the log to the log file and empties the log and the display.
    void Text1_DblClick();

    QPushButton* syncByteButton() const;
    QPlainTextEdit* text() const;
    QTimer* timer() const { return Timer1_; }
    const QString& logFile() const { return logFile_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendToLogFile(const QString& text) const;
    void Unload();

    std::unique_ptr<Ui::CommIndicator> ui_;
    CommLog& log_;
    QString logFile_;
    QTimer* Timer1_ = nullptr;
    // Characters of the log the display holds: it only ever grows at the end until this
    // window empties it, so each refresh appends what is new instead of redrawing it all.
    qsizetype shownLength_ = 0;
};

} // namespace vt
