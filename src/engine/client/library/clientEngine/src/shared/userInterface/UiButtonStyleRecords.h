#ifndef INCLUDED_UiButtonStyleRecords_H
#define INCLUDED_UiButtonStyleRecords_H

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/resource/ResourceList.h"

#include <memory>
#include <vector>

// The named styles of one style table (button or checkbox styles) in file order: form
// <table tag> holding form "0000" with, per record, chunk "DATA" (the name) and the style's
// own form. The default record answers unknown names.
template <typename Style>
class UiButtonStyleRecords
{
public:
	struct Record
	{
		CrcString name;
		std::shared_ptr<Style const> style;
	};

	UiButtonStyleRecords() :
		m_records(),
		m_default{CrcString(), std::make_shared<Style const>()}
	{
	}

	void clear()
	{
		m_records.clear();
	}

	void load(char const * const fileName, Tag const tableTag)
	{
		CrcString const name(fileName);
		ResourceList::AutoFetch const autoFetch(name);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
		read(*reader, tableTag);
	}

	void read(DataFileReadInterface & reader, Tag const tableTag)
	{
		Tag const versionTag = makeTag("0000");
		Tag const dataTag = makeTag("DATA");
		m_records.clear();
		reader.enterForm(tableTag);
		if (reader.getCurrentTag() == versionTag)
		{
			reader.enterForm(versionTag);
			while (!reader.isAtEndOfForm())
			{
				Record & record = m_records.emplace_back(Record{CrcString(), m_default.style});
				reader.enterChunk(dataTag);
				reader.readString(record.name);
				reader.exitChunk();
				record.style = std::make_shared<Style const>(reader);
			}
			reader.exitForm();
		}
		else
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.exitForm();
	}

	// An empty name first (the inline style's choice), then every record's name.
	std::vector<CrcString> const & getNames()
	{
		m_names.assign(1, CrcString());
		for (Record const & record : m_records)
			m_names.push_back(record.name);
		return m_names;
	}

	std::shared_ptr<Style const> const & find(CrcString const & name) const
	{
		for (Record const & record : m_records)
			if (record.name == name)
				return record.style;
		return m_default.style;
	}

	std::vector<Record> const & getRecords() const
	{
		return m_records;
	}

private:
	std::vector<Record> m_records;
	Record const m_default;
	std::vector<CrcString> m_names;
};

#endif
