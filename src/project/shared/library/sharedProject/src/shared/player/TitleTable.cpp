/*
 * Maps title id names to display texts, read from the title table file into an ordered map, and
 * looks them up either by name or by the CRC that travels as a title's id. install creates the
 * event context and queues load on the engine's InitializeChain and remove on the ExitChain. load
 * empties the map, refills it and fires the file-changed event into the context. A lookup that
 * finds nothing returns a reference to a function-local empty string or to CrcString::empty, so
 * callers always get a valid reference. The two option ids are CRCs computed once at static
 * initialization.
 */
#include "shared/player/TitleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <map>
#include <memory>

namespace TitleTableNamespace
{
	Tag const cms_titleVersion0000 = makeTag("0000");

	uint32 const cs_titleDisplayOptionId = Crc::calculate("_title_display");
	uint32 const cs_guildNameOptionId = Crc::calculate("_guildName");

	// Ordered by CRC, then text.
	std::map<CrcString, std::string> ms_titles;
	std::unique_ptr<LocalEventContext> ms_titleEventContext;

	void readTitleVersion0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(cms_titleVersion0000);
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			CrcString name;
			std::string text;
			reader.readString(name);
			reader.readString(text);
			// An id name met again keeps its first text.
			ms_titles.emplace(std::move(name), std::move(text));
			reader.exitChunk();
		}
		reader.exitForm();
	}

	// The map orders by CRC first, and the empty text first among equal CRCs: the lower bound
	// of the id with no text is the first id name of that CRC, if any.
	std::map<CrcString, std::string>::const_iterator findByCrc(uint32 const titleId)
	{
		// For an id of 0x1234, the key with empty text and CRC 0x1234 sorts before every name of
		// that CRC. lower_bound therefore lands on the first such name, or on one with a larger
		// CRC, which the check below turns into end().
		auto const found = ms_titles.lower_bound(CrcString("", titleId));
		return found != ms_titles.end() && found->first.getCrc() == titleId ? found : ms_titles.end();
	}

	std::string const & getEmptyText()
	{
		// A function-local static, so the returned reference stays valid after the call.
		static std::string const s_empty;
		return s_empty;
	}
}

using namespace TitleTableNamespace;

char const * const TitleTable::cms_fileName = "system/title_table.xml";
char const * const TitleTable::cms_idsLabel = "ids";
char const * const TitleTable::cms_idLabel = "id";
char const * const TitleTable::cms_titleLabel = "title";

void TitleTable::install()
{
	ms_titleEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "TitleTable");
	ExitChain::add(remove, "TitleTable");
}

void TitleTable::remove()
{
	ms_titleEventContext.reset();
	ms_titles.clear();
}

void TitleTable::load()
{
	// Needed because emplace keeps an existing entry: without the clear, a reload would keep the
	// old texts of names already present.
	ms_titles.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("TTBL"), {cms_titleVersion0000}, &readTitleVersion0000);

	if (ms_titleEventContext)
		FileResource::getChangedEvent().fire(*ms_titleEventContext);
}

std::string const & TitleTable::getTitle(CrcString const & titleName)
{
	// map::find needs both CRC and text to match, unlike the CRC-only lookups below.
	auto const found = ms_titles.find(titleName);
	return found != ms_titles.end() ? found->second : getEmptyText();
}

std::string const & TitleTable::getTitleByCrc(uint32 const titleId)
{
	auto const found = findByCrc(titleId);
	return found != ms_titles.end() ? found->second : getEmptyText();
}

CrcString const & TitleTable::getTitleName(uint32 const titleId)
{
	auto const found = findByCrc(titleId);
	return found != ms_titles.end() ? found->first : CrcString::empty;
}

uint32 TitleTable::getTitleDisplayOptionId()
{
	return cs_titleDisplayOptionId;
}

uint32 TitleTable::getGuildNameOptionId()
{
	return cs_guildNameOptionId;
}

LocalEventContext * TitleTable::getLocalEventContext()
{
	return ms_titleEventContext.get();
}
