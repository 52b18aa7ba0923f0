#ifndef INCLUDED_UiParameter_H
#define INCLUDED_UiParameter_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// One parameter of a text: a type (UiParameterTable's type index) and the label to ask, or
// for T_text the literal text itself. Stored as FORM "PARM" holding CHUNK "0000" with the
// type's name and the label.
class UiParameter
{
public:
	UiParameter();
	UiParameter(uint32 type, CrcString const & label);
	// From a reader at FORM "PARM"; a type name that is none of the seven gives T_text.
	explicit UiParameter(DataFileReadInterface & reader);

	uint32 getType() const;
	CrcString const & getLabel() const;

	void save(DataFileWriteInterface & writer) const;
	// "Type" is a choice of the type names; "Label" plain text for T_text, otherwise a choice
	// of the type's labels that the domain allows.
	void encodeData(DataEncoder & encoder, CrcString const & domain) const;
	void decodeData(DataEncoder const & encoder);
	// Warns about an empty text, or a label that the type's list does not hold for the domain.
	void validate(CrcString const & domain, CrcString const & pageName, std::string const & controlPath) const;

private:
	uint32 m_type;
	CrcString m_label;
};

#endif
