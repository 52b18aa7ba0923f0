#ifndef INCLUDED_CaptionedIconTable_H
#define INCLUDED_CaptionedIconTable_H

#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class File;

// The entries of a scrolling list of tappable icons ("captionedicontable/*.cit"): each a key,
// an icon, a caption, the user-interface event a tap fires and the name of its row layout,
// and the user-interface domain whose events the entries may fire. Form "CITB" holding
// version "0000" (chunks "DATA" of key, icon, caption and event), "0001" (chunks "DATA" that
// add the layout style) or "0002" (a chunk "DATA" with the domain, then chunks "INFO" of the
// five values); saving always writes "0002".
class CaptionedIconTable : public FileResource
{
public:
	struct Entry
	{
		CrcString key;
		CrcString icon;
		CrcString caption;
		CrcString event;
		CrcString layoutStyle;
	};

	// Reads the file of that name.
	explicit CaptionedIconTable(CrcString const & fileName);

	// A table that arrived by download, in any encoding: its entries replace these only when
	// the whole file reads as a table; otherwise a warning, the entries stay and false.
	bool readFromFile(std::shared_ptr<File> const & file);

	CrcString const & getUiDomain() const;
	// True while the entries are a download's, which nobody checked as the shipped files are.
	bool isDownloaded() const;
	int getNumberOfEntries() const;
	// An entry whose five values are empty for an index outside the table.
	Entry const & getEntry(int index) const;

	void reload() override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	// Entries come back sorted by the text of their key.
	void decodeData(DataEncoder const & encoder) override;
	// Warns for icons that are not there and events the domain does not have.
	void validate() const override;

private:
	// A download's unknown version is a format error; a shipped file's is fatal.
	void read(DataFileReadInterface & reader, bool downloaded);

	CrcString m_uiDomain;
	std::vector<Entry> m_entries;
	bool m_downloaded;
};

#endif
