/*
 * Keeps the list of account flag names. install queues load on the ProjectInitializeChain and
 * remove on the ExitChain, and creates the event context. load replaces the list from the data
 * file and fires the changed event, and verifyFlag checks names against the list. The list and the
 * context are namespace-wide state shared by every caller.
 */
#include "shared/player/AccountFlagTable.h"

#include "shared/core/NameTableReading.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace AccountFlagTableNamespace
{
	Tag const cms_accountFlagVersion0000 = makeTag("0000");

	std::vector<CrcString> ms_accountFlags;
	std::unique_ptr<LocalEventContext> ms_accountFlagEventContext;
}

using namespace AccountFlagTableNamespace;

char const * const AccountFlagTable::cms_fileName = "system/accountflag_table.xml";

void AccountFlagTable::install()
{
	ProjectInitializeChain::add(load, "AccountFlagTable");
	ExitChain::add(remove, "AccountFlagTable");
	ms_accountFlagEventContext = std::make_unique<LocalEventContext>();
}

void AccountFlagTable::remove()
{
	ms_accountFlagEventContext.reset();
	ms_accountFlags.clear();
}

void AccountFlagTable::load()
{
	ms_accountFlags.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	// Opened with false as the second argument, where the first-event table passes true. The
	// reader is then used without a null check.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CrcString> flags;
	reader->enterForm(makeTag("AFLG"));
	if (reader->getCurrentTag() == cms_accountFlagVersion0000)
		NameTableReading::readNameChunk(*reader, cms_accountFlagVersion0000, flags);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Moved in whole after reading, so the list is replaced in one step.
	ms_accountFlags = std::move(flags);

	if (ms_accountFlagEventContext)
		FileResource::getChangedEvent().fire(*ms_accountFlagEventContext);
}

std::vector<CrcString> const & AccountFlagTable::getFlags()
{
	return ms_accountFlags;
}

void AccountFlagTable::verifyFlag(CrcString const & owner, CrcString const & flag)
{
	// An empty flag means none was given, so it is never warned about.
	if (flag.isEmpty())
		return;
	WARNING(std::find(ms_accountFlags.begin(), ms_accountFlags.end(), flag) == ms_accountFlags.end(), ("'%s' specifies unknown account flag '%s'", owner.getString(), flag.getString()));
}

CrcString const & AccountFlagTable::getLogExpandedZoneTransfersFlag()
{
	// Built once on the first call and shared for the rest of the run.
	static CrcString const s_flag("_logExpandedZoneTransfers");
	return s_flag;
}

LocalEventContext * AccountFlagTable::getLocalEventContext()
{
	return ms_accountFlagEventContext.get();
}
