/*
 * Mirrors the growing text of a CommLog into a plain text box. The constructor switches logging
 * on, deletes old log files and starts a refresh timer. Each tick appends only the text added
 * since the last tick, tracked by shownLength_, with its fixed phrases translated piece by piece.
 * When the log passes kSpillLength or the user double-clicks, the untranslated log is appended to
 * the log file, and both the log and the display are emptied. The file moves to its ".old" name
 * before it would grow past kMaxLogFileBytes. Closing or destroying the window stops the timer and
 * the logging.
 */
#include "link/ui/CommIndicator.h"

#include "link/CommLog.h"
#include "platform/ProgramFiles.h"

#include "ui_CommIndicator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

namespace vt {

QString CommIndicator::ShownLogText(QString text)
{
    // The log's fixed words, as the link writes them. The file keeps them so (the same log
    // whichever language the editor ran in); the window shows them in the user's language.
    static const char* const kPhrases[] = {
        QT_TRANSLATE_NOOP("CommLog", "联机查找: 发送(FE FA 23 23 23 0F + 'ZEL_CTRL' + 21)到USB"),
        QT_TRANSLATE_NOOP("CommLog", "发送同步字FF"),
        QT_TRANSLATE_NOOP("CommLog", "已进入联机！"),
        QT_TRANSLATE_NOOP("CommLog", "数据校验失败！"),
        QT_TRANSLATE_NOOP("CommLog", "Read incomplete: "),
        QT_TRANSLATE_NOOP("CommLog", "发送: "),
        QT_TRANSLATE_NOOP("CommLog", "接收: "),
    };
    for (const char* phrase : kPhrases) {
        const QString source = QString::fromUtf8(phrase);
        // Each phrase is looked up in the "CommLog" context and replaced only when its translation
        // differs. With no translator loaded, the text comes back unchanged.
        const QString shown = QCoreApplication::translate("CommLog", phrase);
        if (shown != source)
            text.replace(source, shown);
    }
    return text;
}

CommIndicator::CommIndicator(CommLog& log, QString logFile, QWidget* parent)
    // A tool window of the frame: sizable, no minimise or maximise box, not in the task bar.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui_(std::make_unique<Ui::CommIndicator>())
    , log_(log)
    , logFile_(std::move(logFile))
{
    ui_->setupUi(this);
    ui_->Command1->setChecked(log_.syncByteLogging());
    connect(ui_->Command1, &QPushButton::clicked, this, &CommIndicator::Command1_Click);
    // The filter is installed on the viewport because that is where the text edit's mouse events
    // arrive. eventFilter turns a double-click there into Text1_DblClick.
    ui_->Text1->viewport()->installEventFilter(this);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kRefreshMs);
    connect(Timer1_, &QTimer::timeout, this, &CommIndicator::Timer1_Timer);

    // Load: the log goes on, the window takes its size, and the log file starts afresh.
    log_.setLogOn(true);
    resize(700, 500);
    // Both files are deleted so that the file written afterwards holds only traffic logged while
    // this window is open.
    if (!logFile_.isEmpty()) {
        QFile::remove(logFile_);
        QFile::remove(PreviousLogFile(logFile_));
    }
    Timer1_->start();
}

CommIndicator::~CommIndicator()
{
    Unload();
}

QPushButton* CommIndicator::syncByteButton() const { return ui_->Command1; }
QPlainTextEdit* CommIndicator::text() const { return ui_->Text1; }

void CommIndicator::Command1_Click()
{
    log_.setSyncByteLogging(!log_.syncByteLogging());
    ui_->Command1->setChecked(log_.syncByteLogging());
}

void CommIndicator::Timer1_Timer()
{
    // Only the size is compared: an unchanged length means there is nothing new to show.
    if (log_.text().size() == shownLength_)
        return;
    QPlainTextEdit* box = ui_->Text1;
    // The whole raw log goes to the file before it is cleared. shownLength_ is reset, so the steps
    // below start from an empty display.
    if (log_.text().size() > kSpillLength) {
        appendToLogFile(log_.text());
        log_.clear();
        box->clear();
        shownLength_ = 0;
    }
    const QString& text = log_.text();
    QTextCursor cursor(box->document());
    // The log is shorter than what is shown only if it was emptied by something other than this
    // window. The display is then redrawn from the whole text instead of appended to.
    if (text.size() < shownLength_) {
        box->setPlainText(ShownLogText(text));
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(ShownLogText(text.mid(shownLength_)));
    }
    cursor.movePosition(QTextCursor::End);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    // For example, with 120 characters shown and a log of 150, characters 120–149 are inserted and
    // shownLength_ becomes 150.
    shownLength_ = text.size();
}

void CommIndicator::Text1_DblClick()
{
    appendToLogFile(log_.text());
    log_.clear();
    ui_->Text1->clear();
    shownLength_ = 0;
}

QString CommIndicator::PreviousLogFile(const QString& logFile)
{
    const QFileInfo info(logFile);
    // "dir/CommIndicator.txt" gives "dir/CommIndicator.old.txt". completeBaseName strips only the
    // last suffix, so "a.b.txt" gives "a.b.old.txt".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".old.") + info.suffix());
}

void CommIndicator::appendToLogFile(const QString& text) const
{
    // A diagnostic aid: when the file cannot be written the log is dropped as before.
    if (logFile_.isEmpty())
        return;
    const QByteArray line = text.toUtf8() + '\n';
    QFile file;
    if (!platform::OpenPlainFileForAppend(file, logFile_))
        return;
    // The file rotates only when it is non-empty and would pass the limit, so an empty file takes
    // an oversized dump whole. With the 4,194,304-byte limit, a file of 4,190,000 bytes plus a
    // 10,000-byte line rotates first.
    if (file.size() > 0 && file.size() + line.size() > kMaxLogFileBytes) {
        file.close();
        const QString previous = PreviousLogFile(logFile_);
        QFile::remove(previous);
        // If the rename or the reopen fails, this dump is lost. Any old previous file has already
        // been removed.
        if (!QFile::rename(logFile_, previous) || !platform::OpenPlainFileForAppend(file, logFile_))
            return;
    }
    file.write(line);
}

void CommIndicator::Unload()
{
    // Unload runs from closeEvent and again from the destructor, so it may run twice for one
    // window.
    Timer1_->stop();
    log_.setLogOn(false);
}

void CommIndicator::closeEvent(QCloseEvent* event)
{
    Unload();
    QWidget::closeEvent(event);
}

bool CommIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->Text1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Text1_DblClick();
        // Returning true consumes the double-click, so the edit does not also act on it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vt
