/*
 * Stores the option name, numeric value, string value and mode of an action that sets a character
 * option, and moves them between data files and the editor. write and load use the same field
 * order inside one chunk form, so the two must change together. decodeData reads the editor's
 * option and mode, then only the field of the chosen mode, and keeps number and string in step.
 * encodeData offers the option names from CharacterOptionTable and shows only the field of the
 * current mode.
 */
#include "shared/player/objectAction/SetCharacterOptionObjectAction.h"

#include "shared/core/ChunkForm.h"
#include "shared/player/CharacterOptionTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

#include <vector>

namespace SetCharacterOptionObjectActionNamespace
{
	Tag const cms_characterOptionVersion = makeTag("0000");
	char const * const cs_optionKey = "key";
	char const * const cs_optionValueKey = "value";
	char const * const cs_optionStringKey = "valueString";
	char const * const cs_optionModeKey = "useString";
	// These texts are both shown in encodeData and compared in decodeData, so a change to either
	// affects both directions.
	char const * const cs_numericModeName = "Use numeric value";
	char const * const cs_stringModeName = "Use string value";
}

using namespace SetCharacterOptionObjectActionNamespace;

Tag const SetCharacterOptionObjectAction::cms_tag = makeTag("SCOO");
char const * const SetCharacterOptionObjectAction::cms_name = "SetCharacterOptionObjectAction";

SetCharacterOptionObjectAction::SetCharacterOptionObjectAction() :
	GameObjectAction(),
	m_optionName(),
	m_value(0),
	m_stringValue(),
	m_useString(false)
{
}

CrcString const & SetCharacterOptionObjectAction::getOptionName() const
{
	return m_optionName;
}

uint32 SetCharacterOptionObjectAction::getValue() const
{
	return m_value;
}

CrcString const & SetCharacterOptionObjectAction::getStringValue() const
{
	return m_stringValue;
}

bool SetCharacterOptionObjectAction::usesString() const
{
	return m_useString;
}

void SetCharacterOptionObjectAction::perform(Object &) const
{
}

void SetCharacterOptionObjectAction::write(DataFileWriteInterface & writer) const
{
	// The order of fields here must match load exactly.
	ChunkForm::insert(writer, cms_tag, cms_characterOptionVersion);
	writer.writeString(m_optionName, cs_optionKey);
	writer.writeUint32(m_value, cs_optionValueKey);
	writer.writeString(m_stringValue, cs_optionStringKey);
	writer.writeBool(m_useString, cs_optionModeKey);
	ChunkForm::exit(writer);
}

void SetCharacterOptionObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cms_characterOptionVersion);
	reader.readString(m_optionName);
	m_value = reader.readUint32();
	reader.readString(m_stringValue);
	m_useString = reader.readBool();
	ChunkForm::exit(reader);
}

void SetCharacterOptionObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getStringSelection(cs_optionKey, m_optionName);
	std::string mode;
	if (encoder.getStringSelection(cs_optionModeKey, mode))
		m_useString = mode != cs_numericModeName;
	if (m_useString)
	{
		// For a valueString of "abc", m_value becomes the CRC of "abc"; when getString reports
		// failure, m_value is left as it was.
		if (encoder.getString(cs_optionStringKey, m_stringValue))
			m_value = m_stringValue.getCrc();
	}
	else
	{
		int value = 0;
		if (encoder.getInteger(cs_optionValueKey, value))
		{
			// A negative editor integer wraps, so -1 is stored as 0xFFFFFFFF; the string is
			// emptied only when a number was actually read.
			m_value = static_cast<uint32>(value);
			m_stringValue = CrcString();
		}
	}
}

void SetCharacterOptionObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	std::vector<CrcString> options;
	CharacterOptionTable::getOptionNames(options);
	encoder.setStringSelection(cs_optionKey, options, m_optionName);
	CrcString const modes[] = {CrcString(cs_numericModeName), CrcString(cs_stringModeName)};
	// The mode flag indexes modes, so string mode selects index 1.
	encoder.setStringSelection(cs_optionModeKey, std::vector<CrcString>(std::begin(modes), std::end(modes)), modes[m_useString ? 1 : 0]);
	if (m_useString)
		encoder.setString(cs_optionStringKey, m_stringValue);
	else
		encoder.setInteger(cs_optionValueKey, static_cast<int>(m_value));
}

std::string SetCharacterOptionObjectAction::describe() const
{
	char buffer[1024];
	// The text is formatted into the 1024-byte local buffer before it is returned as a
	// std::string.
	return FormattedString<1024>::sprintf(buffer, "%s %s %u", cms_name, m_optionName.getString(), static_cast<unsigned>(m_value));
}

void SetCharacterOptionObjectAction::validate(CrcString const & ownerName, void *) const
{
	// The check uses the name's CRC alone, so a different text with the same CRC also passes.
	WARNING(!CharacterOptionTable::hasOption(m_optionName.getCrc()), ("%s:  Specified option %s is not valid.", ownerName.getString(), m_optionName.getString()));
}
