/*
 * Reads a kind of object's base statistics from its data file and makes the statistic properties
 * that share this template. install binds the "STAT" tag to both create functions in the property
 * template list and queues the unbinding on the exit chain. The list then builds templates either
 * empty or from a reader, and each load fills m_baseStatistics. createProperty hands the
 * template's own shared pointer to every new StatisticProperty.
 */
#include "shared/player/statistic/StatisticPropertyTemplate.h"

#include "shared/player/statistic/StatisticProperty.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/property/PropertyTemplateList.h"

char const * const StatisticPropertyTemplateNamespace::ms_className = "StatisticPropertyTemplate";

namespace StatisticPropertyTemplateCodeNamespace
{
	Tag const cms_statisticTemplateVersion0000 = makeTag("0000");
}

using namespace StatisticPropertyTemplateCodeNamespace;

void StatisticPropertyTemplate::install()
{
	// The same overloaded name is cast to each function pointer type, picking the overload the
	// list expects in each slot.
	PropertyTemplateList::assignBinding(cms_tag, StatisticPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), false);
	ExitChain::add(remove, StatisticPropertyTemplateNamespace::ms_className);
}

void StatisticPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> StatisticPropertyTemplate::create()
{
	return std::make_shared<StatisticPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> StatisticPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<StatisticPropertyTemplate>(fileName, reader);
}

StatisticPropertyTemplate::StatisticPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_baseStatistics()
{
}

StatisticPropertyTemplate::StatisticPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_baseStatistics()
{
	load(reader);
}

Tag StatisticPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> StatisticPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be held by a shared pointer already, which both
	// create functions ensure through make_shared.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new StatisticProperty(owner, self));
}

void StatisticPropertyTemplate::reload()
{
	// When open returns no reader, the template keeps the statistics it already has.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

StatisticData const & StatisticPropertyTemplate::getBaseStatistics() const
{
	return m_baseStatistics;
}

void StatisticPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_version)
	{
		reader.enterForm(cms_version);
		m_baseStatistics.load(reader);
		reader.exitForm();
	}
	else if (version == cms_statisticTemplateVersion0000)
	{
		// The empty version-0000 chunk leaves m_baseStatistics untouched: default-constructed on a
		// first load, and the earlier values on reload.
		reader.enterChunk(cms_statisticTemplateVersion0000);
		reader.exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}
