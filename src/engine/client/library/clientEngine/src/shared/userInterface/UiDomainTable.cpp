/*
 * Keeps the UI domain table in namespace-level state. install creates the event context, copies
 * the fixed global prefixes and puts load and remove on the chains. load opens the file and hands
 * it to read, which rebuilds the domain list and then fires the changed event on the table's
 * context. Lookups scan the list in file order, so the first of two domains with the same name
 * wins.
 */
#include "shared/userInterface/UiDomainTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>
#include <unordered_set>

namespace UiDomainTableNamespace
{
	Tag const cms_domainTableFormTag = makeTag("UIDT");
	Tag const cms_domainTableVersionTag = makeTag("0000");
	Tag const cms_domainTableDataTag = makeTag("DATA");

	char const * const cms_globalPrefixes[] = {"accountFirstEvent|", "config|", "gameEvent|", "prefs|", "slashCommand|", "system|", "url|"};

	std::vector<std::string> ms_globalPrefixes;
	std::vector<UiDomainTable::Domain> ms_domains;
	std::unique_ptr<LocalEventContext> ms_eventContext;

	// Each "DATA" chunk of the version form is one domain: its name, then prefixes until the chunk
	// ends. A repeated prefix is dropped and the first copy kept, so "a|", "b|", "a|" gives "a|",
	// "b|".
	void load_0000(DataFileReadInterface & reader)
	{
		reader.enterForm(cms_domainTableVersionTag);
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(cms_domainTableDataTag);
			// The domain is appended before anything is read, so a chunk that holds only a name
			// still yields a domain with no prefixes.
			UiDomainTable::Domain & domain = ms_domains.emplace_back();
			reader.readString(domain.name);
			// The prefixes keep their file order; the set only spots repeats.
			std::unordered_set<std::string> seen;
			while (!reader.isAtEndOfChunk())
			{
				std::string prefix;
				reader.readString(prefix);
				if (seen.insert(prefix).second)
					domain.prefixes.push_back(prefix);
			}
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace UiDomainTableNamespace;

char const * const UiDomainTable::cms_fileName = "system/uidomain_table.xml";
char const * const UiDomainTable::cms_allDomainName = "_all";

void UiDomainTable::install()
{
	ms_eventContext = std::make_unique<LocalEventContext>();
	ms_globalPrefixes.assign(std::begin(cms_globalPrefixes), std::end(cms_globalPrefixes));
	InitializeChain::add(load, "UiDomainTable");
	ExitChain::add(remove, "UiDomainTable");
}

void UiDomainTable::remove()
{
	ms_eventContext.reset();
	ms_domains.clear();
}

void UiDomainTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiDomainTable::read(DataFileReadInterface & reader)
{
	// Cleared first so that a reload replaces the table instead of appending to it. This also
	// invalidates references returned earlier by getDomains and findDomain.
	ms_domains.clear();
	reader.enterForm(cms_domainTableFormTag);
	if (reader.getCurrentTag() == cms_domainTableVersionTag)
		load_0000(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// Without install, or after remove, the table is still read but no event is raised.
	if (ms_eventContext)
		FileResource::getChangedEvent().fire(*ms_eventContext);
}

std::vector<UiDomainTable::Domain> const & UiDomainTable::getDomains()
{
	return ms_domains;
}

std::vector<std::string> const & UiDomainTable::getGlobalPrefixes()
{
	return ms_globalPrefixes;
}

UiDomainTable::Domain const & UiDomainTable::findDomain(CrcString const & name)
{
	// A function-level static, so the empty result stays valid when returned by reference.
	static Domain const none;
	for (Domain const & domain : ms_domains)
		if (domain.name == name)
			return domain;
	return none;
}

void UiDomainTable::checkDomain(CrcString const & domain, CrcString const & resourceName)
{
	for (Domain const & entry : ms_domains)
		if (entry.name == domain)
			return;
	WARNING(true, ("%s references unknown domain '%s'", resourceName.getString(), domain.getString()));
}

LocalEventContext * UiDomainTable::getLocalEventContext()
{
	return ms_eventContext.get();
}
