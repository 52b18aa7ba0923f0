#ifndef INCLUDED_SetCharacterOptionObjectAction_H
#define INCLUDED_SetCharacterOptionObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// Sets a character option to a number, or to the CRC-32C of a text. The zone server does it;
// performing does nothing here. A file carries both values and the mode as written.
//
//   FORM "SCOO" > CHUNK "0000": string "key"; uint32 "value"; string "valueString";
//   int8 "useString"
//
// The editor selects the option among the character options and the mode between "Use
// numeric value" and "Use string value", then shows the string "valueString" or the integer
// "value" of that mode. A string taken from the editor sets the number to its CRC-32C; a
// number taken from it empties the string.
class SetCharacterOptionObjectAction : public GameObjectAction<SetCharacterOptionObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	SetCharacterOptionObjectAction();

	CrcString const & getOptionName() const;
	uint32 getValue() const;
	CrcString const & getStringValue() const;
	bool usesString() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <option> <number>"; in string mode the number is the string's CRC.
	std::string describe() const override;
	// Warns "%s:  Specified option %s is not valid." (owner, option) when the character-option
	// table has no option of the name's CRC.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_optionName;
	uint32 m_value;
	CrcString m_stringValue;
	bool m_useString;
};

#endif
