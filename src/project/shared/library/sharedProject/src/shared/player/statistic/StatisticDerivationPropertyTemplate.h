#ifndef INCLUDED_StatisticDerivationPropertyTemplate_H
#define INCLUDED_StatisticDerivationPropertyTemplate_H

#include "shared/player/statistic/StatisticData.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;
class Object;

namespace StatisticDerivationPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// How much of every statistic one point of each attribute is worth. It makes no property:
// the statistic property finds it among its object template's property templates and adds
// what it derives to the totals. Kept in files of its own (".sdv"):
//
//   FORM "STDV" > FORM "0000" > per strength, per dexterity, per intelligence
//                               (three FORM "STAT" > CHUNK "0002")
//
// An unknown version is fatal.
class StatisticDerivationPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("STDV"), &StatisticDerivationPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	static char const * const cms_defaultFileName;

	// Binds "STDV" as a kind kept in files of its own, whose default file must exist; the
	// exit chain unbinds it.
	static void install();
	// Three zero records.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);
	// The object's: the first of its template's property templates with the tag, or none.
	static std::shared_ptr<StatisticDerivationPropertyTemplate const> find(Object const & object);

	explicit StatisticDerivationPropertyTemplate(CrcString const & fileName);
	StatisticDerivationPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	// None: an empty pointer.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name into the same records; a missing file is fatal.
	void reload() override;

	StatisticData const & getPerStrength() const;
	StatisticData const & getPerDexterity() const;
	StatisticData const & getPerIntelligence() const;
	// For each statistic: per strength x strength + per dexterity x dexterity + per
	// intelligence x intelligence, in single precision and in that order; no text.
	StatisticData deriveStatistics(float strength, float dexterity, float intelligence) const;
	// The same for one statistic (an index 0 to 11, unchecked). Inline: the statistic property
	// derives on every change.
	float deriveStatistic(int const index, float const strength, float const dexterity, float const intelligence) const
	{
		float sum = 0.0f;
		sum += m_perStrength.m_values[index] * strength;
		sum += m_perDexterity.m_values[index] * dexterity;
		sum += m_perIntelligence.m_values[index] * intelligence;
		return sum;
	}

private:
	static void remove();

	void load(DataFileReadInterface & reader);

	StatisticData m_perStrength;
	StatisticData m_perDexterity;
	StatisticData m_perIntelligence;
};

#endif
