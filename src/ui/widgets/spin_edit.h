// A one-line number field with small up/down arrows, in the manner of a classic spin edit.
#pragma once

#include <QLineEdit>
#include <optional>

class QToolButton;

namespace pipkorn::ui {

// Digits and a sign can be typed, also beyond the range: the value is brought into the range
// when the keyboard focus moves to another control of the window, and the arrows step by one
// within it.
class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setValue(int value);
    // The text as a whole number; empty when it is none (empty, a lone sign, too long).
    std::optional<int> value() const;

    void stepUp() { stepBy(1); }
    void stepDown() { stepBy(-1); }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // A whole 32-bit number with an optional sign, or nothing.
    static std::optional<int> parse(const QString& text);

protected:
    // The arrows' names follow the language shown.
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void stepBy(int delta);
    void clampToRange();

    int min_ = 0;
    int max_ = 99;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace pipkorn::ui
