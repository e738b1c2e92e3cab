#pragma once

#include <QWidget>

namespace vt {

// The busy banner shown during long exchanges with the processor: a yellow frame
// around a red-to-blue gradient with the message "Data synchronization under
// process. Please wait..." centred on a 600-pixel field. It draws with plain lines and
// text, not with the skin. Value and MaxValue are kept but do not change the picture.
class C_ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit C_ProgressBar(QWidget* parent = nullptr);

    static QString message();

    int Value() const { return value_; }
    // Stores the smaller of value and MaxValue, then redraws.
    void setValue(int value);
    void setMaxValue(int maxValue);
    int MaxValue() const { return maxValue_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint16 value_ = 0;
    qint16 maxValue_ = 100;
};

} // namespace vt
