// The spell editor's working state and its screens, shared by the files of SPLED.
#pragma once

#include <optional>
#include <string>

#include "content_editors/editor_answers.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

// Text colours of the editor: fields and values, locked fields and spells not in use, and
// questions; and the drawing colours of the texts drawn in pixels.
inline constexpr int kFieldText = 6;
inline constexpr int kLockedText = 2;
inline constexpr int kQuestionText = 7;
inline constexpr int kFieldDrawing = 13;
inline constexpr int kLockedDrawing = 5;

// The screens that the others go on with by name. The field editors and the effect
// dialogs end in one of them; SPLED runs them until the editor is left.
enum class SpellPlace {
  kShowList,      // the full redraw of the list screen
  kRedrawRows,    // the list rows only
  kChooseSpell,   // the page menu
  kChangeMenu,    // the change menu of the chosen spell
  kHighestLevel,  // the family's highest level
  kLeave,         // back to the settings editor
};

// The working state of one run of SPLED; nothing of it is kept between runs.
struct SpellEditorState {
  int family = 0;             // Family: 0 holy spells 1-40, 1 magic spells 41-80
  int page_first_spell = 1;   // PageFirstSpell
  int page_last_spell = 20;   // PageLastSpell
  int chosen_spell = 1;       // ChosenSpell
  bool input_by_key = false;  // InputByKey: the number choosers that follow ask for typing
  bool compact_list = false;  // CompactList: a change menu is open
  int miracle_mode = 0;       // the miracle mode just chosen, 1-3
  int picked_miracle = 0;     // the miracle just picked, 0-38
  int chosen_value = 0;       // ChosenValue: the scope choosers' result
};

// Which of the two number grids a value question uses.
enum class ValueGrid { kSmall, kLarge };
// What a typed value keeps of its fraction.
enum class TypedFraction { kWholePart, kAsTyped };

class SpellEditor {
 public:
  explicit SpellEditor(Game& game);

  // Runs the editor from the full redraw of the family's first half until it is left.
  void Run();

 private:
  platform::Screen& screen() { return game_.screen(); }
  ScenarioTables& tables() { return game_.state.tables; }
  SpellTable& spells() { return game_.state.tables.spells; }
  const SystemSettings& settings() const { return game_.state.tables.settings; }

  int Spell() const { return state_.chosen_spell; }
  // The list row (1-20) of a spell.
  static int ListRow(int spell) { return (spell - 1) % 20 + 1; }
  // Column c (0-5) of the chosen spell's record.
  Number& Column(int c) { return spells().Cell(Spell(), c); }
  int Effect() const;
  int HighestLevelSetting() const;
  bool Lineages() const;

  // Prints a text at a cell in a text colour.
  void Say(int column, int row, int colour, const std::string& text);
  void PrintSpellNumber(int column, int row);
  SpellPlace Dispatch(SpellPlace place);

  // The list screen and the page menu.
  SpellPlace ShowSpellList();
  SpellPlace RedrawSpellListRows();
  void DrawListRow(int spell);
  SpellPlace ChooseSpellToChange();

  // The change menu and its field editors.
  SpellPlace ShowSpellChangeMenu();
  SpellPlace ToggleSpellUse();
  SpellPlace EditSpellName();
  SpellPlace EditSpellLevel();
  SpellPlace EditSpellLearnRate();
  SpellPlace EditSpellMemory();

  // The settings pages.
  SpellPlace ChooseHighestSpellLevel();
  SpellPlace ChooseSpellRestriction();
  SpellPlace ChooseSpellLineage();
  SpellPlace EnterSpellPointCost();
  SpellPlace MoveSpellInOrder();

  // The effect choice and the dialogs of the effects.
  SpellPlace ChooseSpellEffect();
  SpellPlace EditSpellChance();
  SpellPlace EditLightSpell();
  SpellPlace EditMiracleSpell();
  SpellPlace EditMiracleRange();
  SpellPlace EditHolyAidSpell();
  SpellPlace EditHolyHostileSpell(bool ask_scope);
  SpellPlace EditMagicSpell();
  SpellPlace EditPositionCheck();
  SpellPlace EditMagicHostileSpell();
  SpellPlace EditAbilityRadiation();
  SpellPlace EditCertainDestruction();
  SpellPlace EditDeathSpell();
  SpellPlace EditSpecialAbilityLoss();
  SpellPlace EditConditionChange();
  SpellPlace EditMagicSupportSpell();
  SpellPlace EditSpecialMovement();
  // The steps that two dialogs share.
  SpellPlace ChooseAffectedAbility();
  SpellPlace AskDamageDice(int blanks_before_count);
  int AskBottomPair(const std::string& labels, const std::string& question);

  // Shared routines: clearing, the value grids, the scope choosers, the effect lists and the
  // miracle list.
  void ClearSpellPromptBand();
  void ClearSpellSidePanel();
  void ChooseSpellValueSmallGrid(TypedFraction fraction = TypedFraction::kWholePart);
  void ChooseSpellValueLargeGrid(TypedFraction fraction = TypedFraction::kWholePart);
  void ChooseSpellValue(ValueGrid grid, TypedFraction fraction);
  // Sets the chooser's range, asks and returns the value chosen.
  Number AskValue(ValueGrid grid, int lowest, int highest,
                  TypedFraction fraction = TypedFraction::kWholePart);
  void ChooseFriendlyScope();
  void ChooseHostileScope();
  void ShowHolyEffectList();
  void ShowMagicEffectList();
  void ShowFamilyEffectList();
  void ShowMiracleChoices();
  void PickMiracleEffect();
  // A typed number read after a prompt: its whole part, or nothing when it is too large.
  std::optional<double> ReadWholeNumber();

  Game& game_;
  SpellEditorState state_;
};

}  // namespace tavro
