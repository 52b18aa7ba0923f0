/*
 * Holds the operand storage, file format, editor encoding, description and validation shared by
 * two-operand prerequisites. A derived kind supplies its tag, its joiner and isSatisfied, and its
 * reader create calls load. Operands are read and written through ObjectPrerequisiteFactory, each
 * inside its own OPRQ form within the version form.
 */
#include "shared/objectPrerequisite/BinaryObjectPrerequisite.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace BinaryObjectPrerequisiteNamespace
{
	Tag const cms_binaryVersion = makeTag("0000");
	Tag const cms_binaryOperandTag = makeTag("OPRQ");

	// These are the editor labels of the two operands, and encodeData and decodeData must use the
	// same pair.
	char const * const cms_binaryFirstLabel = "prerequisite 1";
	char const * const cms_binarySecondLabel = "prerequisite 2";

	std::string describeBinaryOperand(std::shared_ptr<ObjectPrerequisite const> const & operand)
	{
		// An empty operand prints as "(null)", for example "(null) and X".
		return operand ? operand->describe() : std::string("(null)");
	}
}

using namespace BinaryObjectPrerequisiteNamespace;

BinaryObjectPrerequisite::BinaryObjectPrerequisite(Tag const tag, char const * const joiner) :
	ObjectPrerequisite(),
	m_tag(tag),
	m_joiner(joiner),
	m_first(),
	m_second()
{
}

std::shared_ptr<ObjectPrerequisite const> const & BinaryObjectPrerequisite::getFirst() const
{
	return m_first;
}

std::shared_ptr<ObjectPrerequisite const> const & BinaryObjectPrerequisite::getSecond() const
{
	return m_second;
}

void BinaryObjectPrerequisite::setFirst(std::shared_ptr<ObjectPrerequisite const> const & first)
{
	m_first = first;
}

void BinaryObjectPrerequisite::setSecond(std::shared_ptr<ObjectPrerequisite const> const & second)
{
	m_second = second;
}

void BinaryObjectPrerequisite::load(DataFileReadInterface & reader)
{
	// The kind's own tag is entered first, then its version form. An unknown version is reported
	// and reading goes on.
	reader.enterForm(m_tag);
	if (reader.getCurrentTag() != cms_binaryVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_binaryVersion);

	// The first operand present fills first, the next one second.
	if (reader.enterForm(cms_binaryOperandTag, true))
	{
		// If there is no first OPRQ, both operands keep their current values.
		m_first = ObjectPrerequisiteFactory::create(reader);
		reader.exitForm();
		// A second operand is looked for only after a first one was found.
		if (reader.enterForm(cms_binaryOperandTag, true))
		{
			m_second = ObjectPrerequisiteFactory::create(reader);
			reader.exitForm();
		}
	}

	// Closes the version form, then the kind's form, mirroring the two enters.
	reader.exitForm();
	reader.exitForm();
}

void BinaryObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(m_tag);
	writer.insertForm(cms_binaryVersion);
	// Loops over the addresses of the two members so both are written the same way, skipping empty
	// ones.
	for (std::shared_ptr<ObjectPrerequisite const> const * const operand : {&m_first, &m_second})
	{
		if (!*operand)
			continue;
		writer.insertForm(cms_binaryOperandTag);
		(*operand)->write(writer);
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
}

std::string BinaryObjectPrerequisite::describe() const
{
	// Example: operands describing as "A" and "B" with joiner " and " give "A and B".
	return describeBinaryOperand(m_first) + m_joiner + describeBinaryOperand(m_second);
}

void BinaryObjectPrerequisite::encodeData(DataEncoder & encoder, void * const context) const
{
	ObjectPrerequisiteFactory::encodeObjectPrerequisite(cms_binaryFirstLabel, m_first, encoder, false, context);
	ObjectPrerequisiteFactory::encodeObjectPrerequisite(cms_binarySecondLabel, m_second, encoder, false, context);
}

void BinaryObjectPrerequisite::decodeData(DataEncoder const & encoder, void * const context)
{
	ObjectPrerequisiteFactory::decodeObjectPrerequisite(cms_binaryFirstLabel, m_first, encoder, context);
	ObjectPrerequisiteFactory::decodeObjectPrerequisite(cms_binarySecondLabel, m_second, encoder, context);
}

void BinaryObjectPrerequisite::validate(CrcString const & ownerName, void * const context) const
{
	callValidate(m_first, ownerName, context);
	callValidate(m_second, ownerName, context);
}

bool BinaryObjectPrerequisite::isOperandSatisfied(std::shared_ptr<ObjectPrerequisite const> const & operand, Object const & object)
{
	// Example: with the first operand empty and the second satisfied, And gives true.
	return !operand || operand->isSatisfied(object);
}
