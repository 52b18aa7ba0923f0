/*
 * Loads, saves and edits captioned icon tables. The constructor reads the named file through
 * reload, and readFromFile reads a downloaded one; both go through read, which builds the domain
 * and entries aside and replaces the members only at the end. save always writes version "0002".
 * encodeData and decodeData move the same values to and from an editor's DataEncoder, and validate
 * checks icons against the file system and events against the domain's event list. m_downloaded
 * records which source the current entries came from.
 */
#include "shared/ui/table/CaptionedIconTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/FatalContainment.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/file/FileSystem.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameterTable.h"

#include <algorithm>
#include <utility>

namespace CaptionedIconTableNamespace
{
	char const * const cms_captionedIcon_uiDomainName = "UiDomain";
	char const * const cms_captionedIcon_keysName = "keys";
	char const * const cms_captionedIcon_keyName = "key";
	char const * const cms_captionedIcon_iconName = "icon";
	char const * const cms_captionedIcon_captionName = "caption";
	char const * const cms_captionedIcon_eventName = "event";
	char const * const cms_captionedIcon_layoutStyleName = "layout style";

	// getEntry returns this by reference for an index outside the table, so it must outlive every
	// caller; all five of its strings are default-constructed.
	CaptionedIconTable::Entry const cms_emptyCaptionedIconEntry;

	void readCaptionedIconEntry(DataFileReadInterface & reader, CaptionedIconTable::Entry & entry, bool const withLayoutStyle)
	{
		reader.readString(entry.key);
		reader.readString(entry.icon);
		reader.readString(entry.caption);
		reader.readString(entry.event);
		if (withLayoutStyle)
			reader.readString(entry.layoutStyle);
	}

	// Reads chunks until the enclosing form ends and appends one entry for each chunk, filling it
	// in place through the reference that emplace_back returns. A form with no chunks gives no
	// entries.
	void readCaptionedIconEntries(DataFileReadInterface & reader, Tag const chunkTag, bool const withLayoutStyle, std::vector<CaptionedIconTable::Entry> & entries)
	{
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(chunkTag);
			readCaptionedIconEntry(reader, entries.emplace_back(), withLayoutStyle);
			reader.exitChunk();
		}
	}
}

using namespace CaptionedIconTableNamespace;

CaptionedIconTable::CaptionedIconTable(CrcString const & fileName) :
	FileResource(fileName),
	m_uiDomain(),
	m_entries(),
	m_downloaded(false)
{
	reload();
}

void CaptionedIconTable::reload()
{
	read(*DataFileReadInterface::open(getFileName()), false);
	// Cleared only after read has returned, so a reload marks the entries as the shipped file's
	// again, even after an earlier download.
	m_downloaded = false;
}

bool CaptionedIconTable::readFromFile(std::shared_ptr<File> const & file)
{
	// Downloaded bytes are outside input: a bad table is a warning, never the end of the run,
	// even where the reader's format ends it (an XML tag of other than four characters).
	try
	{
		// Lives for the whole read so that a fatal report raised inside it arrives as the
		// Contained exception caught below; it ends when the try block is left.
		FatalContainment const containment;
		read(*DataFileReadInterface::open(file), true);
		// Reached only when read has finished, so a failed download leaves m_downloaded as it was.
		m_downloaded = true;
		return true;
	}
	catch (NonFatalException const & exception)
	{
		WARNING(true, ("%s: a downloaded captioned icon table does not read: %s", getName().getString(), exception.what()));
		return false;
	}
	catch (FatalContainment::Contained const & report)
	{
		WARNING(true, ("%s: a downloaded captioned icon table does not read: %s", getName().getString(), report.what()));
		return false;
	}
}

void CaptionedIconTable::read(DataFileReadInterface & reader, bool const downloaded)
{
	// Read aside and kept only when the whole table has read.
	CrcString uiDomain;
	std::vector<Entry> entries;
	reader.enterForm(makeTag("CITB"));
	// The version is the tag of the nested form, taken before that form is entered, so an unknown
	// version is refused before any of its contents are read.
	Tag const version = reader.getCurrentTag();
	if (version != makeTag("0000") && version != makeTag("0001") && version != makeTag("0002"))
	{
		// A download throws here, and readFromFile turns that into a warning; a shipped file goes
		// to the report instead.
		if (downloaded)
			throw FormatErrorException("unknown version tag");
		DataFileUtilities::reportUnknownVersionTag(reader);
	}
	reader.enterForm(version);
	// Version "0002" keeps the domain in its own leading "DATA" chunk and the entries in "INFO"
	// chunks. Older versions have no domain, so it stays empty, and only "0001" entries carry a
	// layout style. Example: a "0000" file of three "DATA" chunks gives three entries, each with
	// an empty layout style, and an empty domain.
	if (version == makeTag("0002"))
	{
		reader.enterChunk(makeTag("DATA"));
		reader.readString(uiDomain);
		reader.exitChunk();
		readCaptionedIconEntries(reader, makeTag("INFO"), true, entries);
	}
	else
		readCaptionedIconEntries(reader, makeTag("DATA"), version == makeTag("0001"), entries);
	reader.exitForm();
	reader.exitForm();
	// The members change only here, after both forms are closed, so a throw at any earlier step
	// leaves the previous table whole.
	m_uiDomain = uiDomain;
	m_entries = std::move(entries);
}

CrcString const & CaptionedIconTable::getUiDomain() const
{
	return m_uiDomain;
}

bool CaptionedIconTable::isDownloaded() const
{
	return m_downloaded;
}

int CaptionedIconTable::getNumberOfEntries() const
{
	return static_cast<int>(m_entries.size());
}

CaptionedIconTable::Entry const & CaptionedIconTable::getEntry(int const index) const
{
	// Example: with 3 entries, an index of 3 or -1 returns the shared empty entry.
	if (index < 0 || index >= getNumberOfEntries())
		return cms_emptyCaptionedIconEntry;
	return m_entries[static_cast<size_t>(index)];
}

void CaptionedIconTable::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("CITB"));
	writer.insertForm(makeTag("0002"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeString(m_uiDomain, cms_captionedIcon_uiDomainName);
	writer.exitChunk();
	for (Entry const & entry : m_entries)
	{
		writer.insertChunk(makeTag("INFO"));
		writer.writeString(entry.key, cms_captionedIcon_keyName);
		writer.writeString(entry.icon, cms_captionedIcon_iconName);
		writer.writeString(entry.caption, cms_captionedIcon_captionName);
		writer.writeString(entry.event, cms_captionedIcon_eventName);
		writer.writeString(entry.layoutStyle, cms_captionedIcon_layoutStyleName);
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

void CaptionedIconTable::encodeData(DataEncoder & encoder) const
{
	// The selection starts with an empty choice, so a table without a domain can keep one,
	// followed by each known domain's name.
	std::vector<CrcString> domains(1, CrcString());
	for (UiDomainTable::Domain const & domain : UiDomainTable::getDomains())
		domains.push_back(domain.name);
	encoder.setStringSelection(cms_captionedIcon_uiDomainName, domains, m_uiDomain);

	DataEncoder elementTemplate;
	elementTemplate.setString(cms_captionedIcon_keyName, CrcString());
	// The event choices follow the domain as it is stored now; a domain changed in the editor
	// changes these choices only at the next encode.
	UiParameterTable::Labels const events = UiParameterTable::getEvents(m_uiDomain);
	std::vector<DataEncoder> elements;
	for (Entry const & entry : m_entries)
	{
		DataEncoder & element = elements.emplace_back();
		element.setString(cms_captionedIcon_keyName, entry.key);
		element.setFileName(cms_captionedIcon_iconName, "Select Icon", "icon", entry.icon, false);
		element.setString(cms_captionedIcon_captionName, entry.caption);
		element.setStringSelection(cms_captionedIcon_eventName, events, entry.event);
		element.setString(cms_captionedIcon_layoutStyleName, entry.layoutStyle);
	}
	encoder.setList(cms_captionedIcon_keysName, elementTemplate, elements);
}

void CaptionedIconTable::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_captionedIcon_uiDomainName, m_uiDomain);
	std::vector<DataEncoder> elements;
	encoder.getList(cms_captionedIcon_keysName, elements);
	// The entries are rebuilt entirely from the encoder, and m_downloaded is left unchanged.
	m_entries.clear();
	for (DataEncoder const & element : elements)
	{
		Entry & entry = m_entries.emplace_back();
		element.getString(cms_captionedIcon_keyName, entry.key);
		element.getString(cms_captionedIcon_iconName, entry.icon);
		element.getString(cms_captionedIcon_captionName, entry.caption);
		element.getString(cms_captionedIcon_eventName, entry.event);
		element.getString(cms_captionedIcon_layoutStyleName, entry.layoutStyle);
	}
	// Sorted by the key's text, so the editor's order is alphabetical; std::sort is not stable, so
	// entries with equal keys come out in no set order.
	std::sort(m_entries.begin(), m_entries.end(), [](Entry const & lhs, Entry const & rhs) { return lhs.key.getStdString() < rhs.key.getStdString(); });
}

void CaptionedIconTable::validate() const
{
	UiParameterTable::Labels const events = UiParameterTable::getEvents(m_uiDomain);
	for (Entry const & entry : m_entries)
	{
		// An empty icon or an empty event is allowed and never checked; only named ones must
		// exist.
		WARNING(!entry.icon.isEmpty() && !FileSystem::exists(entry.icon, true), ("%s: key '%s' missing icon '%s'", getName().getString(), entry.key.getString(), entry.icon.getString()));
		WARNING(!entry.event.isEmpty() && std::find(events.begin(), events.end(), entry.event) == events.end(), ("%s: key '%s' uses unknown event '%s'", getName().getString(), entry.key.getString(), entry.event.getString()));
	}
}
