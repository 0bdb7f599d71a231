// The top-ten panel: ten outlined lines over the main window's background, shown and hidden
// with a short animation while the button "Продолжим !" slides in and out.
#include "ui/top_ten_panel.h"

#include <QApplication>
#include <QWidget>

#include "core/texts.h"
#include "ui/event_wait.h"
#include "ui/theme.h"
#include "ui/widgets/art_label.h"

namespace pipkorn::ui {

TopTenPanel::TopTenPanel(pipkorn::GameState& state, QWidget* background, QWidget* closeButton, Hooks hooks,
                         QObject* parent)
    : QObject(parent), state_(state), background_(background), closeButton_(closeButton), hooks_(std::move(hooks)) {}

QColor TopTenPanel::placeColor(int place) {
    const theme::Skin& skin = theme::skin();
    switch (place) {
    case 1: return skin.place1;
    case 2: return skin.place2;
    case 3: return skin.place3;
    default: return skin.placeRest;
    }
}

QString TopTenPanel::placeText(int place, const std::string& name) {
    return QString::number(place) + QStringLiteral(".   ") + QString::fromStdString(name);
}

QList<ArtLabel*> TopTenPanel::labels() const {
    QList<ArtLabel*> out;
    for (const auto& l : labels_)
        if (l) out.append(l.data());
    return out;
}

void TopTenPanel::Pause(int ms) { waitWithEvents(ms); }

void TopTenPanel::ShowScores() {
    if (state_.fScores) return;
    if (isAnimating()) closeNow();  // a hide still under way ends at once
    // The button slides in from its place beyond the right edge.
    hooks_.placeCloseButton();
    state_.fScores = true;
    const std::uint64_t mine = ++serial_;
    running_ = mine;

    hooks_.showGameArea(false);
    state_.SavedStat = hooks_.status().toStdString();
    hooks_.setStatus(QString::fromUtf8(pipkorn::text::StatTopTen));

    QFont font = QApplication::font();
    font.setPixelSize(20);  // 15 points at 96 dots per inch
    font.setBold(true);
    font.setItalic(true);
    for (int n = 1; n <= 10; ++n) {
        auto* label = new ArtLabel(background_);
        label->setObjectName(QStringLiteral("ScoreLabel%1").arg(n));
        label->setFont(font);
        label->setTextColor(placeColor(n));
        label->setOutlineColor(theme::skin().placeOutline);
        label->setShadowColor(theme::skin().placeShadow);
        label->setShadowDepth(2);
        label->setText(placeText(n, state_.Winners[n - 1].Name));
        label->move(40, 50 + 30 * n);
        label->show();
        label->raise();
        labels_.append(label);
        closeButton_->move(closeButton_->x() - StepPixels, closeButton_->y());
        closeButton_->raise();
        Pause(StepMs);
        if (serial_ != mine) return;  // closed while it opened
    }
    running_ = 0;
    hooks_.placeCloseButton();
}

void TopTenPanel::HideScores() {
    if (!state_.fScores) return;
    state_.fScores = false;
    const std::uint64_t mine = ++serial_;
    running_ = mine;

    while (!labels_.isEmpty()) {
        QPointer<ArtLabel> last = labels_.takeLast();
        delete last.data();
        closeButton_->move(closeButton_->x() + StepPixels, closeButton_->y());
        Pause(StepMs);
        if (serial_ != mine) return;  // finished at once by a game command meanwhile
    }
    running_ = 0;
    hooks_.showGameArea(true);
    hooks_.setStatus(QString::fromStdString(state_.SavedStat));
    hooks_.placeCloseButton();
}

void TopTenPanel::CheckShowScores() {
    if (isAnimating())
        closeNow();
    else if (state_.fScores)
        HideScores();
}

void TopTenPanel::closeNow() {
    // Only reached while an animation runs, so the status caption is still the panel's.
    ++serial_;
    running_ = 0;
    state_.fScores = false;
    for (const auto& l : labels_) delete l.data();
    labels_.clear();
    hooks_.showGameArea(true);
    hooks_.setStatus(QString::fromStdString(state_.SavedStat));
    hooks_.placeCloseButton();
}

}  // namespace pipkorn::ui
