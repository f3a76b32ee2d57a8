#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "forms/form.h"
#include "game/board.h"

namespace game {

// The game screen: three tables of cells, their bands, the ATTACK button and
// the score panel. Its counters belong to the form object and outlive the
// window; everything else lives in the controls.
class Form2 : public forms::Form {
 public:
  explicit Form2(forms::Application& app);

  std::int16_t MarkCount() const { return mark_count_; }
  std::int16_t TurnClicks() const { return turn_clicks_; }
  std::int16_t ClearedBands() const { return cleared_bands_; }
  std::int16_t RedBands() const { return red_bands_; }
  std::int16_t BlueBands() const { return blue_bands_; }

  bool HandlesClick(std::string_view name) const override;

 protected:
  void OnInitialize() override;
  void OnLoad() override;
  void OnClick(std::string_view name, std::optional<std::int16_t> index) override;

 private:
  void StartGame();
  void ClickCell(const Table& table, std::int16_t index);
  bool FloorRefuses(const Table& table, std::int16_t index);
  void ClickAttack();

  // End-of-game tests; true when they ended the game and switched screens.
  bool GameOver();
  void Judge();
  void Judge2();
  void Judge3();
  void JudgeTable(const Table& table);
  void Final();
  void Caluc();
  void Score();

  forms::Control& Cell(const Table& table, std::int16_t index);
  forms::Control& Band(const Table& table, std::int16_t index);
  void AddToCaption(forms::Control& label, double amount);

  std::int16_t mark_count_ = 0;
  std::int16_t turn_clicks_ = 0;
  std::int16_t cleared_bands_ = 0;
  std::int16_t red_bands_ = 0;
  std::int16_t blue_bands_ = 0;
};

}  // namespace game
