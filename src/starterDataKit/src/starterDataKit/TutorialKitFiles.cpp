/*
 * Writes the tutorial table as one data file through StarterDataKit::makeDataFile. A TUTT form
 * holds a version form, and inside it sits a TUTE list of entries followed by the tutorial
 * category UICT with its two stages. Each entry goes through writeTutorialEntry, which writes the
 * shared framing and calls back for the one value that differs between monitors. The two public
 * makers differ only in whether that list gets its entries. Every insertForm and insertChunk is
 * matched by an exit in reverse order, so the nesting stays balanced.
 */
#include "starterDataKit/TutorialKitFiles.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <tuple>

namespace TutorialKitFilesNamespace
{
	// One entry: FORM "TUTE" > FORM "0000" > CHUNK "DATA" (name, zone flag), FORM "TEMT" >
	// the monitor template's form (FORM tag > CHUNK "0000" > its value).
	template <class WriteValue>
	void writeTutorialEntry(DataFileWriteInterface & writer, char const * const name, char const * const zoneFlag, Tag const monitorTag, WriteValue const & writeValue)
	{
		// Opens TUTE, 0000, TEMT and the monitor's form in turn. The four exitForm calls at the
		// end close them in reverse order, and writeValue must leave the writer inside the chunk
		// it was given.
		writer.insertForm(makeTag("TUTE"));
		writer.insertForm(makeTag("0000"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(name, "Name");
		writer.writeString(zoneFlag, "Prerequisite Zone Flag");
		writer.exitChunk();
		writer.insertForm(makeTag("TEMT"));
		writer.insertForm(monitorTag);
		writer.insertChunk(makeTag("0000"));
		// Runs the caller's lambda while the monitor's 0000 chunk is open, so its field lands
		// there. The swipe's CRBS monitor gets a float, and the map's TGME monitor gets a string.
		writeValue();
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	}

	// Both variants write the same category and stages. withEntries only decides whether the TUTE
	// list holds the two entries or stays empty.
	std::string makeTutorialTableFile(bool const withEntries)
	{
		return StarterDataKit::makeDataFile([withEntries](DataFileWriteInterface & writer) {
			writer.insertForm(makeTag("TUTT"));
			writer.insertForm(makeTag("0001"));
			writer.insertForm(makeTag("TUTE"));
			if (withEntries)
			{
				writeTutorialEntry(writer, TutorialKitFiles::cms_swipeEntryName, TutorialKitFiles::cms_swipeZoneFlag, makeTag("CRBS"), [&writer] { writer.writeFloat(TutorialKitFiles::cms_swipeDegrees, "Required Rotation (Degrees)"); });
				writeTutorialEntry(writer, TutorialKitFiles::cms_mapEntryName, TutorialKitFiles::cms_mapZoneFlag, makeTag("TGME"), [&writer] { writer.writeString(TutorialKitFiles::cms_mapGameEvent, "Context"); });
			}
			// Closes the TUTE list. The category form that follows sits beside it, inside the 0001
			// version form.
			writer.exitForm();
			writer.insertForm(makeTag("UICT"));
			writer.insertForm(makeTag("UICT"));
			writer.insertForm(makeTag("0002"));
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(SharedGameKitFiles::cms_tutorialCategoryName, "Name");
			// The category starts nothing on its own, cannot be reset and leads to no follow-up
			// category.
			writer.writeBool(false, "Initiate On Character Create");
			writer.writeBool(false, "Can Be Reset By Player");
			writer.writeBool(false, "Part Of Character Creation");
			writer.writeString("", "Followup Category");
			writer.exitChunk();
			writer.insertForm(makeTag("STGE"));
			// Name, completion method (0 page view, 1 ui event), page, hardware action (4 joystick).
			for (auto const & [name, method, page, hardware] : {std::tuple<char const *, int32, char const *, int32>{SharedGameKitFiles::cms_tutorialPageStageName, 0, SharedGameKitFiles::cms_tutorialPageName, 0}, {SharedGameKitFiles::cms_tutorialMoveStageName, 1, "", 4}})
			{
				writer.insertForm(makeTag("STGE"));
				writer.insertForm(makeTag("0002"));
				writer.insertChunk(makeTag("DATA"));
				writer.writeString(name, "Name");
				writer.writeBool(false, "Hides Category From Ui");
				writer.writeInt32(method, "Completion Method");
				writer.writeInt32(0, "Completion Duration");
				writer.writeString(page, "Completion Ui Page View");
				writer.writeInt32(hardware, "Additional Completion Ui Hardware Action");
				writer.exitChunk();
				writer.exitForm();
				writer.exitForm();
			}
			// Six exits close, in order: the outer STGE list, 0002, both UICT forms, 0001 and
			// TUTT.
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
			writer.exitForm();
		});
	}
}

using namespace TutorialKitFilesNamespace;

std::string TutorialKitFiles::makeTutorialTable()
{
	return makeTutorialTableFile(true);
}

std::string TutorialKitFiles::makeTutorialTableWithoutEntries()
{
	return makeTutorialTableFile(false);
}
