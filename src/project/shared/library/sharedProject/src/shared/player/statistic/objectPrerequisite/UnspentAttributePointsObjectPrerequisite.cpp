#include "shared/player/statistic/objectPrerequisite/UnspentAttributePointsObjectPrerequisite.h"

#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <cstdio>

namespace UnspentAttributePointsObjectPrerequisiteNamespace
{
	char const * const cms_unspentAttributePointsName = "UnspentAttributePointsObjectPrerequisite";
	Tag const cms_unspentAttributePointsVersion = makeTag("0000");
	Tag const cms_unspentAttributePointsDataTag = makeTag("DATA");
}

using namespace UnspentAttributePointsObjectPrerequisiteNamespace;

Tag const UnspentAttributePointsObjectPrerequisite::cms_tag = makeTag("UAPP");

void UnspentAttributePointsObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_unspentAttributePointsName, create, create);
	ExitChain::add(remove, cms_unspentAttributePointsName);
}

void UnspentAttributePointsObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> UnspentAttributePointsObjectPrerequisite::create()
{
	return std::make_shared<UnspentAttributePointsObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> UnspentAttributePointsObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<UnspentAttributePointsObjectPrerequisite> const prerequisite = std::make_shared<UnspentAttributePointsObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

UnspentAttributePointsObjectPrerequisite::UnspentAttributePointsObjectPrerequisite() :
	ObjectPrerequisite(),
	m_comparisonType(CT_less),
	m_rhs(0)
{
}

void UnspentAttributePointsObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_unspentAttributePointsVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_unspentAttributePointsVersion);
	reader.enterChunk(cms_unspentAttributePointsDataTag);
	std::string comparisonName;
	reader.readString(comparisonName);
	m_comparisonType = ObjectPrerequisite::getComparisonType(comparisonName, reader.getFileName());
	m_rhs = reader.readInt32();
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

int32 UnspentAttributePointsObjectPrerequisite::getComparisonType() const
{
	return m_comparisonType;
}

int32 UnspentAttributePointsObjectPrerequisite::getRhs() const
{
	return m_rhs;
}

bool UnspentAttributePointsObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Asking changes nothing of the object.
	return compareIntegers(GetNumberOfAttributePointsQuery::ask(const_cast<Object &>(object), 0), m_comparisonType, m_rhs);
}

std::string UnspentAttributePointsObjectPrerequisite::describe() const
{
	char buffer[1024];
	snprintf(buffer, sizeof(buffer), "%s %s %d", cms_unspentAttributePointsName, getComparisonSymbol(m_comparisonType).getString(), m_rhs);
	return buffer;
}

char const * UnspentAttributePointsObjectPrerequisite::getName() const
{
	return cms_unspentAttributePointsName;
}

void UnspentAttributePointsObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setStringSelection("operator", getComparisonSymbols(), getComparisonSymbol(m_comparisonType));
	encoder.setInteger("rhs", m_rhs);
}

void UnspentAttributePointsObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString symbol;
	if (encoder.getStringSelection("operator", symbol))
		m_comparisonType = getComparisonTypeFromSymbol(symbol);
	int rhs = m_rhs;
	if (encoder.getInteger("rhs", rhs))
		m_rhs = rhs;
}

void UnspentAttributePointsObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_unspentAttributePointsVersion);
	writer.insertChunk(cms_unspentAttributePointsDataTag);
	writer.writeString(getComparisonName(m_comparisonType), "comparisonType");
	writer.writeInt32(m_rhs, "rhs");
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void UnspentAttributePointsObjectPrerequisite::validate(CrcString const &, void *) const
{
}
