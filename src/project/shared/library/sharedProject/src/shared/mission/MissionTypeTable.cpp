/*
 * Holds the mission type rows in a file-scope vector that load fills and remove empties. install
 * schedules load on the ProjectInitializeChain and remove on the ExitChain, and creates the event
 * context. load may run more than once: it clears the rows first and then fires the changed event
 * into that context. Look-ups scan the rows in order and take the first match.
 */
#include "shared/mission/MissionTypeTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>

namespace MissionTypeTableNamespace
{
	// Rows in file order; a repeated type is kept as a second row, which look-ups never reach.
	std::vector<MissionTypeTable::MissionType> ms_missionTypes;
	// Null before install and after remove; load fires its event only while this is set.
	std::unique_ptr<LocalEventContext> ms_missionTypeEventContext;

	MissionTypeTable::MissionType const * findMissionTypeRow(CrcString const & type)
	{
		for (MissionTypeTable::MissionType const & row : ms_missionTypes)
			if (row.getType() == type)
				return &row;
		// Null makes getMissionType return the empty row and makes validate warn.
		return nullptr;
	}
}

using namespace MissionTypeTableNamespace;

char const * const MissionTypeTable::cms_fileName = "system/missiontype_table.xml";

MissionTypeTable::MissionType::MissionType(CrcString const & type, CrcString const & name, CrcString const & verb, CrcString const & background) :
	m_type(type),
	m_name(name),
	m_verb(verb),
	m_background(background)
{
}

CrcString const & MissionTypeTable::MissionType::getType() const { return m_type; }
CrcString const & MissionTypeTable::MissionType::getName() const { return m_name; }
CrcString const & MissionTypeTable::MissionType::getVerb() const { return m_verb; }
CrcString const & MissionTypeTable::MissionType::getBackground() const { return m_background; }

void MissionTypeTable::install()
{
	ProjectInitializeChain::add(load, "MissionTypeTable");
	ExitChain::add(remove, "MissionTypeTable");
	// Without this context load still fills the rows but fires no event.
	ms_missionTypeEventContext = std::make_unique<LocalEventContext>();
}

void MissionTypeTable::remove()
{
	ms_missionTypeEventContext.reset();
	ms_missionTypes.clear();
}

void MissionTypeTable::load()
{
	// Clearing first makes a repeated load replace the rows instead of appending to them.
	ms_missionTypes.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(makeTag("MTYP"));
	// Any version other than "0000" is reported before the form is entered below.
	if (reader->getCurrentTag() != makeTag("0000"))
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(makeTag("0000"));
	// Each DATA chunk gives one row, read as type, name, verb, background, the same order the
	// constructor takes.
	while (!reader->isAtEndOfForm())
	{
		CrcString type;
		CrcString displayName;
		CrcString verb;
		CrcString background;
		reader->enterChunk(makeTag("DATA"));
		reader->readString(type);
		reader->readString(displayName);
		reader->readString(verb);
		reader->readString(background);
		reader->exitChunk();
		ms_missionTypes.emplace_back(type, displayName, verb, background);
	}
	// Leaves the version form, then the "MTYP" form.
	reader->exitForm();
	reader->exitForm();

	// Listeners that cache mission types learn here that the rows have changed.
	if (ms_missionTypeEventContext)
		FileResource::getChangedEvent().fire(*ms_missionTypeEventContext);
}

void MissionTypeTable::getTypes(std::vector<CrcString> & types)
{
	// Appends without clearing, so entries already in the caller's vector stay in front.
	for (MissionType const & row : ms_missionTypes)
		types.push_back(row.getType());
}

MissionTypeTable::MissionType const & MissionTypeTable::getMissionType(CrcString const & type)
{
	// A static default-built row, so the reference returned for an unknown type stays valid after
	// the call.
	static MissionType const s_empty;
	MissionType const * const row = findMissionTypeRow(type);
	return row ? *row : s_empty;
}

void MissionTypeTable::validate(CrcString const & type, CrcString const & referrer)
{
	// Only warns; an unknown type still resolves to the empty row through getMissionType.
	WARNING(!findMissionTypeRow(type), ("'%s' specifies unknown mission type: '%s'", referrer.getString(), type.getString()));
}

LocalEventContext * MissionTypeTable::getLocalEventContext()
{
	return ms_missionTypeEventContext.get();
}
