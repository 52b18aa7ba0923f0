#ifndef INCLUDED_ClientGameConfigTestKit_H
#define INCLUDED_ClientGameConfigTestKit_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"

#include "testSupport/AnswerText.h"
#include "testSupport/DataFileBuilder.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The client game configuration's files written by hand from their layout, for the tests of
// this folder: the shared file's 139 values as one table of field, accessor and value, the
// five lists after them, and the platform file.
namespace ClientGameConfigTestKit
{
	char const * const cms_sharedName = "system/client_game_config_shared.xml";
	char const * const cms_platformName = "system/client_game_config_platform.xml";

	// The value of an accessor as text, so that one table compares them all.
	using AnswerText::text;
	std::string text(PackedArgb value);

	// One value of the shared file's DATA chunk: how the file gives it, the accessor that
	// answers it (none for the value nothing keeps), what it answers once read and
	// what it answers before any load.
	struct Field
	{
		int number;
		char const * accessor;
		void (*write)(DataFileBuilder & tree);
		std::string (*answer)();
		std::string loaded;
		std::string initial;
	};

	// Every field with a value of its own: switches the opposite of their initial value
	// (true given as other non-zero values too), numbers and texts carrying their number;
	// field 45, the user interface's restart interval, is 45.25 seconds. The quest markers' and
	// the guide arrow's templates (73 to 76) are "object/marker_<number>.obt", which the session
	// fixture writes, since every zone setup makes the arrow.
	std::vector<Field> const & getFields();

	// The 27 prompts that have an accessor of their own.
	struct Prompt
	{
		char const * key;
		std::string const & (*accessor)();
	};

	std::vector<Prompt> const & getPrompts();

	struct AdEntry
	{
		char const * name;
		char const * table;
		int8 flag;
		float weight;
	};

	// The five blocks after the DATA chunk, each as the test gives it.
	struct Lists
	{
		// The first population text, then pairs of an upper bound and the next text.
		std::string firstPopulationText = "Quiet";
		std::vector<std::pair<int32, std::string>> populationBounds;
		struct Selection
		{
			char const * name;
			uint8 selectionIndex;
			int8 variant;
		};
		std::vector<Selection> selections;
		std::vector<AdEntry> ads;
		std::vector<std::pair<std::string, std::string>> prompts;
		std::vector<std::string> hiddenUiStates;
	};


	// Every list filled, with the edge cases the tests look at.
	Lists makeFullLists();
	// The layout's last value; the personal list's description and the mission waiting timer
	// came after it, and a file may end before either.
	int const cms_layoutLastField = 137;
	int const cms_lastField = 139;

	// Switches, texts and colours given replace the table's value of their field; the DATA
	// chunk ends with the value numbered lastField.
	DataFileBuilder makeSharedFile(Lists const & lists, std::string const & version = "0088", std::map<int, int8> const & switches = {}, std::map<int, std::string> const & texts = {}, std::map<int, PackedArgb> const & colors = {}, int lastField = cms_lastField);
	DataFileBuilder makePlatformFile(int8 joystick, std::string const & version = "0001");
}

#endif
