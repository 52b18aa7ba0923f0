#ifndef INCLUDED_TutorialTable_H
#define INCLUDED_TutorialTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <memory>
#include <vector>

class LocalEventContext;
class TutorialEventMonitorTemplate;

// The game's tutorials, read from "system/tutorial_table.xml" at every run of the
// ProjectInitializeChain: categories, each an ordered list of stages, which the user
// interface follows, and the older entries (a zone flag, an event to wait for and completion
// actions). The player's place in a category is a character option named by the category,
// whose value is the CRC of the current stage's name. What the client does not use (the
// completion actions, the stage prerequisites, several category flags) is loaded for the
// zone server. Entries, categories and stages never change once read; a reload makes new
// ones, and those held stay valid. A missing file or an unknown version of any form is fatal.
//
//   FORM "TUTT" > FORM "0001" > FORM "TUTE" (entries), FORM "UICT" (categories)
//   FORM "TUTT" > FORM "0000" > the entries
//   entry:    FORM "TUTE" > FORM "0000" > CHUNK "DATA" (name, zone flag), FORM "TEMT"
//             (one monitor template's form), optional FORM "ACTL"
//   category: FORM "UICT" > FORM "0002" | "0001" | "0000" > CHUNK "DATA", optional FORM "STGE"
//             holding the stages
//   stage:    FORM "STGE" > FORM "0002" | "0001" | "0000" > CHUNK "DATA", optional FORM
//             "PRQL" (page prerequisites), optional FORM "ACTL"
class TutorialTable
{
public:
	enum CompletionMethod
	{
		CM_onPageView = 0,
		CM_onUiEvent = 1,
		CM_onTimer = 2,
		CM_onObjectAction = 3
	};

	enum HardwareAction
	{
		HA_none = 0,
		HA_specificUiEvent = 1,
		HA_cameraRotated = 2,
		HA_cameraZoomed = 3,
		HA_joystickMoved = 4
	};

	struct Entry
	{
		CrcString name;
		// The zone flag the player must hold for the entry to be watched.
		CrcString prerequisiteZoneFlag;
		// The event to wait for.
		std::shared_ptr<TutorialEventMonitorTemplate const> eventMonitorTemplate;
		ObjectAction::List completionObjectActions;
	};

	struct Category
	{
		struct Stage
		{
			CrcString name;
			// While current, the user interface treats the player as outside the category.
			bool hidesCategory = false;
			int32 completionMethod = CM_onPageView;
			int32 completionDuration = 0;
			// Viewing this page completes a stage of method "On Page View".
			CrcString completionPage;
			ObjectPrerequisite::List completionPagePrerequisites;
			int32 hardwareAction = HA_none;
			// With hardware action "specific ui event", the events that complete the stage.
			std::vector<CrcString> listenedUiEvents;
			ObjectAction::List objectActions;
		};

		CrcString name;
		std::vector<std::shared_ptr<Stage const>> stages;
		bool initiateOnCharacterCreate = false;
		bool canBeResetByPlayer = false;
		// The player counts as in character creation while at a stage of such a category.
		bool partOfCharacterCreation = false;
		CrcString followupCategory;
		// User-interface events blocked while the player is in the category.
		std::vector<CrcString> blockedUiEvents;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove on the ExitChain, both
	// "TutorialTable", the table's event context and the editor's names of the completion
	// methods and hardware actions.
	static void install();
	static void load();
	static void remove();

	// In file order.
	static std::vector<std::shared_ptr<Entry const>> const & getEntries();
	static std::vector<std::shared_ptr<Category const>> const & getCategories();
	// The first category whose name has the CRC; empty when none has.
	static std::shared_ptr<Category const> findCategory(uint32 nameCrc);
	// The empty name, then every category's name in file order.
	static std::vector<CrcString> getCategoryNames();
	// The stages' names in order; empty when no category has the CRC.
	static std::vector<CrcString> getStageNames(uint32 categoryNameCrc);
	// Warns "'%s' specifies unknown tutorial categoryName '%s'" (owner, category) when no
	// category has the name's CRC.
	static void validateCategoryName(CrcString const & ownerName, CrcString const & categoryName);
	// Validates the category; when it exists and none of its stages has the stage name's CRC,
	// warns "'%s' specifies unknown tutorial stageName '%s' in category '%s'" (owner, stage,
	// category).
	static void validateStageName(CrcString const & ownerName, CrcString const & categoryName, CrcString const & stageName);

	// "On Page View", "On Ui Event", "On Timer", "On Object Action", by value.
	static std::vector<CrcString> const & getCompletionMethodNames();
	// The empty name, "specific ui event", "camera rotated", "camera zoomed", "joystick moved".
	static std::vector<CrcString> const & getHardwareActionNames();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
