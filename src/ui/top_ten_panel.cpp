// The top-ten panel: ten outlined lines over the main window's background, shown and hidden
// with a short animation while the button "Продолжим !" slides in and out.
#include "ui/top_ten_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "ui/theme.h"
#include "ui/widgets/art_label.h"

namespace pipkorn::ui {

TopTenPanel::TopTenPanel(QWidget* background, QWidget* closeButton, Hooks hooks, QObject* parent)
    : QObject(parent), background_(background), closeButton_(closeButton), hooks_(std::move(hooks)) {
    // Esc while the panel is open is its close button, which waits for an animation to end.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), background, this, [this] {
        if (auto* button = qobject_cast<QAbstractButton*>(closeButton_)) button->click();
    }, Qt::WindowShortcut);
    escape_->setObjectName(QStringLiteral("TopTenEscape"));
    escape_->setEnabled(false);
}

QColor TopTenPanel::placeColor(int place) {
    const theme::Skin& skin = theme::skin();
    switch (place) {
    case 1: return skin.place1;
    case 2: return skin.place2;
    case 3: return skin.place3;
    default: return skin.placeRest;
    }
}

QString TopTenPanel::placeText(int place, const QString& name) {
    return QString::number(place) + QStringLiteral(".   ") + name;
}

QList<ArtLabel*> TopTenPanel::labels() const {
    QList<ArtLabel*> out;
    for (const auto& l : labels_)
        if (l) out.append(l.data());
    return out;
}

void TopTenPanel::open(const QString& caption) {
    // The button slides in from its place beyond the right edge.
    hooks_.placeCloseButton(false);
    hooks_.showGameArea(false);
    hooks_.setStatus(caption);
    escape_->setEnabled(true);
}

void TopTenPanel::addPlace(int place, const QString& name) {
    QFont font = QApplication::font();
    font.setPixelSize(20);  // 15 points at 96 dots per inch
    font.setBold(true);
    font.setItalic(true);
    auto* label = new ArtLabel(background_);
    label->setObjectName(QStringLiteral("ScoreLabel%1").arg(place));
    label->setFont(font);
    label->setTextColor(placeColor(place));
    label->setOutlineColor(theme::skin().placeOutline);
    label->setShadowColor(theme::skin().placeShadow);
    label->setShadowDepth(2);
    label->setText(placeText(place, name));
    label->move(40, 50 + 30 * place);
    label->show();
    label->raise();
    labels_.append(label);
    closeButton_->move(closeButton_->x() - StepPixels, closeButton_->y());
    closeButton_->raise();
}

void TopTenPanel::opened() { hooks_.placeCloseButton(true); }

void TopTenPanel::removePlace() {
    if (!labels_.isEmpty()) delete labels_.takeLast().data();
    closeButton_->move(closeButton_->x() + StepPixels, closeButton_->y());
}

void TopTenPanel::close(const QString& caption) {
    for (const auto& l : labels_) delete l.data();
    labels_.clear();
    escape_->setEnabled(false);
    hooks_.showGameArea(true);
    hooks_.setStatus(caption);
    hooks_.placeCloseButton(false);
}

}  // namespace pipkorn::ui
