/*
 * Implements the negating prerequisite under NOTP, which holds one optional operand that is read,
 * written and encoded through ObjectPrerequisiteFactory. An empty operand makes it satisfied, the
 * same way the binary kinds treat empty operands. It is stored as form NOTP, then form "0000",
 * then an optional OPRQ form wrapping the operand's own form.
 */
#include "shared/objectPrerequisite/NotObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace NotObjectPrerequisiteNamespace
{
	Tag const cms_notVersion = makeTag("0000");
	Tag const cms_notOperandTag = makeTag("OPRQ");

	// The editor label of the single operand, which encodeData and decodeData must share.
	char const * const cms_notOperandLabel = "negated prerequisite";
}

using namespace NotObjectPrerequisiteNamespace;

Tag const NotObjectPrerequisite::cms_tag = makeTag("NOTP");

void NotObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, "NotObjectPrerequisite", create, create);
	ExitChain::add(remove, "NotObjectPrerequisite");
}

void NotObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> NotObjectPrerequisite::create()
{
	return std::make_shared<NotObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> NotObjectPrerequisite::create(DataFileReadInterface & reader)
{
	// A fresh instance starts with an empty operand, so a file without OPRQ leaves it empty.
	std::shared_ptr<NotObjectPrerequisite> const prerequisite = std::make_shared<NotObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

NotObjectPrerequisite::NotObjectPrerequisite() :
	ObjectPrerequisite(),
	m_operand()
{
}

void NotObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is reported and reading goes on into form "0000".
	if (reader.getCurrentTag() != cms_notVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_notVersion);
	// The operand is optional: without an OPRQ form nothing is read.
	if (reader.enterForm(cms_notOperandTag, true))
	{
		m_operand = ObjectPrerequisiteFactory::create(reader);
		reader.exitForm();
	}
	// Closes the version form, then the NOTP form, mirroring the two enters.
	reader.exitForm();
	reader.exitForm();
}

std::shared_ptr<ObjectPrerequisite const> const & NotObjectPrerequisite::getOperand() const
{
	return m_operand;
}

void NotObjectPrerequisite::setOperand(std::shared_ptr<ObjectPrerequisite const> const & operand)
{
	m_operand = operand;
}

bool NotObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Example: no operand gives true, and an operand that is satisfied gives false.
	if (!m_operand)
		return true;
	return !m_operand->isSatisfied(object);
}

std::string NotObjectPrerequisite::describe() const
{
	// Example: with no operand, this describes as "not (null)".
	return std::string("not ") + (m_operand ? m_operand->describe() : std::string("(null)"));
}

char const * NotObjectPrerequisite::getName() const
{
	return "NotObjectPrerequisite";
}

void NotObjectPrerequisite::encodeData(DataEncoder & encoder, void * const context) const
{
	ObjectPrerequisiteFactory::encodeObjectPrerequisite(cms_notOperandLabel, m_operand, encoder, false, context);
}

void NotObjectPrerequisite::decodeData(DataEncoder const & encoder, void * const context)
{
	ObjectPrerequisiteFactory::decodeObjectPrerequisite(cms_notOperandLabel, m_operand, encoder, context);
}

void NotObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_notVersion);
	// An empty operand writes no OPRQ, which load reads back as empty.
	if (m_operand)
	{
		writer.insertForm(cms_notOperandTag);
		m_operand->write(writer);
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
}

void NotObjectPrerequisite::validate(CrcString const & ownerName, void * const context) const
{
	// Only the operand has data to check.
	callValidate(m_operand, ownerName, context);
}
