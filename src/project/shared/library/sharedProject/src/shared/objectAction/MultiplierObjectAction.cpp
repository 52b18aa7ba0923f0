/*
 * Implements the one-factor shape: the kind supplies its tag, value name and check through virtual
 * hooks, and this code uses them to frame the float in a FORM with chunk "0000", to name it for
 * the editor, to choose the description's number format and to pick the warning.
 */
#include "shared/objectAction/MultiplierObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace MultiplierObjectActionNamespace
{
	Tag const cms_multiplierVersion = makeTag("0000");
}

using namespace MultiplierObjectActionNamespace;

// Starts at 1, so a fresh action scales by nothing.
MultiplierObjectAction::MultiplierObjectAction() :
	ObjectAction(),
	m_multiplier(1.0f)
{
}

float MultiplierObjectAction::getValue() const
{
	return m_multiplier;
}

void MultiplierObjectAction::setValue(float const value)
{
	m_multiplier = value;
}

char const * MultiplierObjectAction::getValueName() const
{
	return "Multiplier";
}

bool MultiplierObjectAction::describesShortest() const
{
	// Keyed on the check alone, so any chance kind gets the short form without overriding this.
	return getCheck() == C_notNegativeChance;
}

void MultiplierObjectAction::perform(Object &) const
{
}

void MultiplierObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, getTag(), cms_multiplierVersion);
	writer.writeFloat(m_multiplier, getValueName());
	ChunkForm::exit(writer);
}

void MultiplierObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_multiplierVersion);
	// The float is read by position alone; the value name written beside it is not checked.
	m_multiplier = reader.readFloat();
	ChunkForm::exit(reader);
}

void MultiplierObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getFloat(getValueName(), m_multiplier);
}

void MultiplierObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFloat(getValueName(), m_multiplier);
}

std::string MultiplierObjectAction::describe() const
{
	char buffer[1024];
	// For a value of 0.25, a chance reads "<class name> 0.25" and a multiplier "<class name>
	// 0.250000"; the float is widened to double for the variadic call.
	return FormattedString<1024>::sprintf(buffer, describesShortest() ? "%s %g" : "%s %f", getName(), static_cast<double>(m_multiplier));
}

void MultiplierObjectAction::validate(CrcString const & ownerName, void *) const
{
	double const value = m_multiplier;
	// Written as negations so that a value that is no number warns too.
	switch (getCheck())
	{
	case C_aboveZero:
		// For a value of 0, 0 > 0 is false and this warns, while C_notNegativeMultiplier lets the
		// same 0 pass.
		WARNING(!(m_multiplier > 0.0f), ("%s multiplier %f <= 0 for %s", ownerName.getString(), value, getName()));
		break;
	case C_notNegativeMultiplier:
		WARNING(!(m_multiplier >= 0.0f), ("%s uses negative multiplier %f for %s", ownerName.getString(), value, getName()));
		break;
	case C_notNegativeChance:
		WARNING(!(m_multiplier >= 0.0f), ("%s uses negative chance %f for %s", ownerName.getString(), value, getName()));
		break;
	case C_deprecated:
		WARNING(true, ("%s uses deprecated %s", ownerName.getString(), getName()));
		break;
	}
}
