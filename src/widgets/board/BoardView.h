// SPDX-License-Identifier: MIT
#pragma once

#include "board/BoardObserver.h"
#include "board/TPanel.h"
#include "cards/CardFaces.h"
#include "sets/CardPicture.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class CardImage;
class CardView;
class QObject;
class THraciPlocha;
class TPictureSet;

// The board on the screen: it shows the cards the rules deal on its panel with the pictures of
// its picture set, sizes and places them in a centred square grid, and lays them out again
// whenever the panel is resized. It must be freed before its board.
class BoardView : public BoardObserver, public CardFaces {
public:
    static constexpr int Margin = 4;

    // The owner must be a TPanel: its resizing lays the cards out again.
    BoardView(THraciPlocha& board, QObject* owner);
    ~BoardView() override;
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // A view that lays the board's cards out on the panel and shows them there.
    static std::unique_ptr<BoardView> CreateOn(THraciPlocha& board, TPanel& panel);

    THraciPlocha& Board() const { return board_; }
    // The panel whose size sets the card size.
    TPanel& Owner() const { return *owner_; }
    // The panel on which the cards are shown and whose size sets their places.
    void SetPanel(QWidget* panel) { panel_ = panel; }
    // The pictures of the next deals; the board takes the set's face names with it.
    void SetPictureSet(const TPictureSet* set);
    CardView* CardAt(int index) const;
    CardImage* ImageAt(int index) const;

    // The layout, which the tests and benchmarks inspect and drive.
    int CardSize() const;
    int CardWidth() const { return cardWidth_; }
    int CardHeight() const { return cardHeight_; }
    int Gap() const { return gap_; }
    void SetDimension(int dimension) { dimension_ = dimension; }
    void SetGap(int gap) { gap_ = gap; }
    void Relayout();

    void BoardSizeChanged(int code) override;
    void DealStarting() override;
    void CardDealt(TKarta& card, int index) override;
    void DealEnded(bool complete) override;
    QString FaceName(int pairId) const override;
    QString PartnerName(int pairId) const override;

private:
    // The picture, its word or its partner, as the card's face and the board's pairing say.
    CardPicture FacePictureOf(const TKarta& card) const;
    int CardLeft(int index) const;
    int CardTop(int index) const;
    // Both apply the value to the views of the cards, given in card-index order.
    void SetCardWidth(int width, const std::vector<CardView*>& shown);
    void SetCardHeight(int height, const std::vector<CardView*>& shown);

    THraciPlocha& board_;
    QPointer<TPanel> owner_;
    QPointer<QWidget> panel_;
    const TPictureSet* pictureSet_ = nullptr;
    int cardHeight_ = 0;
    int cardWidth_ = 0;
    int dimension_ = 4;
    int gap_ = 6;
    // While a deal runs: whether the panel was hidden for it, and whether it had the focus.
    bool panelHidden_ = false;
    bool panelHadFocus_ = false;
};
