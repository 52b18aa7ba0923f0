/*
 * Keeps, for each parameter type, a list of labels, plus one list of event labels, all read from
 * the "UIPT" form of a data file in version "0001" or "0002". install builds the type names and
 * puts load and remove on the InitializeChain and ExitChain. load opens the file and passes it to
 * read, which clears the lists, reads the known version, then fires the changed event on the
 * table's local event context. The queries filter these lists through isDomainAllowed. hasLabel
 * binary-searches them, so each list must stay sorted with CrcStringTextLess.
 */
#include "shared/userInterface/UiParameterTable.h"

#include "shared/userInterface/UiDomainTable.h"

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

namespace UiParameterTableNamespace
{
	Tag const cms_parameterTableFormTag = makeTag("UIPT");
	Tag const cms_parameterTableVersion0001Tag = makeTag("0001");
	Tag const cms_parameterTableVersion0002Tag = makeTag("0002");
	Tag const cms_parameterTableEventsTag = makeTag("EVEN");

	// Kept in ParameterType order: getTypeIndex returns the position of a name here, and install
	// fails fatally if the count is not T_count.
	char const * const cms_typeNames[] = {"T_boolean", "T_float", "T_image", "T_integer", "T_interval", "T_string", "T_text"};

	// The chunk of each type in the two versions, in file order; 0 where the version has none.
	struct TypeChunks
	{
		Tag version0001;
		Tag version0002;
	};

	// Rows are indexed by ParameterType. For example, T_interval has no chunk in version 0001, so
	// its list stays empty when reading that version. T_text has no chunk in either version, so
	// its list is always empty.
	TypeChunks const cms_typeChunks[UiParameterTable::T_count] = {
		{makeTag("BOOL"), makeTag("BOOL")},
		{makeTag("FLOA"), makeTag("FLOA")},
		{makeTag("IMAG"), makeTag("IMAG")},
		{makeTag("INTE"), makeTag("NTGR")},
		{0, makeTag("NTVL")},
		{makeTag("STRI"), makeTag("STRI")},
		{0, 0},
	};

	std::vector<CrcString> ms_typeNames;
	UiParameterTable::Labels ms_labels[UiParameterTable::T_count];
	UiParameterTable::Labels ms_events;

	// An index of T_count or above gets a shared empty list instead of reading past ms_labels.
	UiParameterTable::Labels const & getTypeLabels(uint32 const typeIndex)
	{
		static UiParameterTable::Labels const none;
		return typeIndex < UiParameterTable::T_count ? ms_labels[typeIndex] : none;
	}

	// Labels read in file order come out sorted by text with each label once: a label listed
	// twice is the same text, so sorting brings the copies together.
	void readLabelChunk(DataFileReadInterface & reader, Tag const chunk, UiParameterTable::Labels & labels)
	{
		reader.enterChunk(chunk);
		while (!reader.isAtEndOfChunk())
		{
			CrcString label;
			reader.readString(label);
			labels.push_back(label);
		}
		reader.exitChunk();
		std::sort(labels.begin(), labels.end(), CrcStringTextLess());
		// With the copies adjacent, unique keeps one of each, and the list stays in the text order
		// that hasLabel's binary search relies on.
		labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
	}

	// The lists are taken only once the whole form has been read, so that a file that fails
	// half way leaves them empty rather than partly filled and out of order.
	void loadVersion(DataFileReadInterface & reader, Tag const version)
	{
		UiParameterTable::Labels labels[UiParameterTable::T_count];
		UiParameterTable::Labels events;
		reader.enterForm(version);
		for (uint32 typeIndex = 0; typeIndex < UiParameterTable::T_count; ++typeIndex)
		{
			// Version 0001 takes the first column; any other version reaching here (only 0002)
			// takes the second.
			Tag const chunk = version == cms_parameterTableVersion0001Tag ? cms_typeChunks[typeIndex].version0001 : cms_typeChunks[typeIndex].version0002;
			// Chunks are entered in type-index order, so the file must hold them in that order.
			if (chunk)
				readLabelChunk(reader, chunk, labels[typeIndex]);
		}
		// The events chunk is read after every type chunk, so it must come last in the form.
		readLabelChunk(reader, cms_parameterTableEventsTag, events);
		reader.exitForm();
		for (uint32 typeIndex = 0; typeIndex < UiParameterTable::T_count; ++typeIndex)
			ms_labels[typeIndex].swap(labels[typeIndex]);
		ms_events.swap(events);
	}

	// The empty choice is added before filtering, so it is there even when the domain allows
	// nothing: an empty domain gives a single empty entry for the choices and an empty list
	// otherwise.
	UiParameterTable::Labels filterByDomain(UiParameterTable::Labels const & labels, CrcString const & domain, bool const withEmptyChoice)
	{
		UiParameterTable::Labels result;
		if (withEmptyChoice)
			result.push_back(CrcString());
		for (CrcString const & label : labels)
			if (UiParameterTable::isDomainAllowed(domain, label))
				result.push_back(label);
		return result;
	}
}

using namespace UiParameterTableNamespace;

char const * const UiParameterTable::cms_fileName = "system/uiparameter_table.xml";

void UiParameterTable::install()
{
	ms_typeNames.clear();
	for (char const * const name : cms_typeNames)
		ms_typeNames.push_back(CrcString(name));
	FATAL(ms_typeNames.size() != T_count, ("UiParameterTable::install: Missing parameter types"));
	// Until the InitializeChain runs load, every list is empty.
	InitializeChain::add(load, "UiParameterTable");
	ExitChain::add(remove, "UiParameterTable");
}

void UiParameterTable::remove()
{
	ms_typeNames.clear();
	for (Labels & labels : ms_labels)
		labels.clear();
	ms_events.clear();
}

void UiParameterTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiParameterTable::read(DataFileReadInterface & reader)
{
	// Cleared first so that a form with an unknown version leaves the lists empty, not holding the
	// previous file's labels.
	for (Labels & labels : ms_labels)
		labels.clear();
	ms_events.clear();

	reader.enterForm(cms_parameterTableFormTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_parameterTableVersion0001Tag || version == cms_parameterTableVersion0002Tag)
		loadVersion(reader, version);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// Fired after every read, whether or not the version was known.
	FileResource::getChangedEvent().fire(getLocalEventContext());
}

LocalEventContext & UiParameterTable::getLocalEventContext()
{
	// Never destroyed: subscribers may leave during the static destruction of the program.
	static LocalEventContext * const context = new LocalEventContext;
	return *context;
}

uint32 UiParameterTable::getTypeIndex(CrcString const & name)
{
	for (uint32 typeIndex = 0; typeIndex < ms_typeNames.size(); ++typeIndex)
		if (ms_typeNames[typeIndex] == name)
			return typeIndex;
	// The search compares each of the installed names exactly; any name not found falls back to
	// T_text.
	return T_text;
}

CrcString const & UiParameterTable::getTypeName(uint32 const typeIndex)
{
	// An index at or past the installed names gives CrcString::empty.
	return typeIndex < ms_typeNames.size() ? ms_typeNames[typeIndex] : CrcString::empty;
}

std::vector<CrcString> const & UiParameterTable::getTypeNames()
{
	return ms_typeNames;
}

UiParameterTable::Labels UiParameterTable::getLabels(uint32 const typeIndex, CrcString const & domain)
{
	return filterByDomain(getTypeLabels(typeIndex), domain, false);
}

UiParameterTable::Labels UiParameterTable::getLabelChoices(uint32 const typeIndex, CrcString const & domain)
{
	return filterByDomain(getTypeLabels(typeIndex), domain, true);
}

UiParameterTable::Labels UiParameterTable::getEvents(CrcString const & domain)
{
	return filterByDomain(ms_events, domain, false);
}

UiParameterTable::Labels UiParameterTable::getEventChoices(CrcString const & domain)
{
	return filterByDomain(ms_events, domain, true);
}

bool UiParameterTable::hasLabel(uint32 const typeIndex, CrcString const & domain, CrcString const & label)
{
	Labels const & labels = getTypeLabels(typeIndex);
	// The list is searched with the same comparator used to sort it. The domain is checked only
	// for a label that is in the list.
	return std::binary_search(labels.begin(), labels.end(), label, CrcStringTextLess()) && isDomainAllowed(domain, label);
}

bool UiParameterTable::isDomainAllowed(CrcString const & domain, CrcString const & label)
{
	// An empty domain refuses before any prefix is checked, so even a label with a global prefix
	// is refused.
	if (domain.isEmpty())
		return false;
	if (domain.getStdString() == UiDomainTable::cms_allDomainName)
		return true;
	std::string const & text = label.getStdString();
	// Global prefixes are tried before the domain's own prefixes; the first match allows the
	// label.
	for (std::string const & prefix : UiDomainTable::getGlobalPrefixes())
		if (text.starts_with(prefix))
			return true;
	for (std::string const & prefix : UiDomainTable::findDomain(domain).prefixes)
		if (text.starts_with(prefix))
			return true;
	return false;
}

bool UiParameterTable::takesSuffix(CrcString const & label)
{
	std::string const & text = label.getStdString();
	if (text.empty())
		return false;
	char const last = text.back();
	// For example, "name:" or "slot_" takes a suffix, while "name" does not.
	return last == ':' || last == '_' || last == '|';
}
