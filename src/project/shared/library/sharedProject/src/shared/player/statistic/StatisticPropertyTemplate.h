#ifndef INCLUDED_StatisticPropertyTemplate_H
#define INCLUDED_StatisticPropertyTemplate_H

#include "shared/player/statistic/StatisticData.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace StatisticPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The base statistics of a kind of object, from which its statistic property is made:
//
//   FORM "STAT" > FORM "0001" > the base statistics (FORM "STAT" > CHUNK "0002")
//               > CHUNK "0000" (empty: every base statistic 0)
//
// An unknown version is fatal.
class StatisticPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("STAT"), &StatisticPropertyTemplateNamespace::ms_className, makeTag("0001")>
{
public:
	// Binds "STAT" in the property template list; the exit chain unbinds it.
	static void install();
	// Zero base statistics.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit StatisticPropertyTemplate(CrcString const & fileName);
	StatisticPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	// A StatisticProperty holding this template.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name into the same record; a missing file is fatal.
	void reload() override;

	StatisticData const & getBaseStatistics() const;

private:
	static void remove();

	void load(DataFileReadInterface & reader);

	StatisticData m_baseStatistics;
};

#endif
