#ifndef INCLUDED_AttributeTable_H
#define INCLUDED_AttributeTable_H

#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <vector>

// An AI property template's table of eight numbers per row (".atr", a data table whose row 0
// is the header). The client only keeps it: the AI runs on the servers. Row i is record i;
// record 0 is all zero, so a table without rows or without a file holds that one only.
class AttributeTable : public FileResource
{
public:
	struct Row
	{
		int32 value0 = 0;
		int32 value1 = 0;
		int32 value2 = 0;
		int32 value3 = 0;
		float value4 = 0.0f;
		int32 value5 = 0;
		int32 value6 = 0;
		int32 value7 = 0;
	};

	explicit AttributeTable(CrcString const & fileName);
	~AttributeTable() override;

	std::vector<Row> const & getRows() const;

private:
	std::vector<Row> m_rows;
};

#endif
