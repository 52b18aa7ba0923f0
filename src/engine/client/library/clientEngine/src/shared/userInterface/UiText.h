#ifndef INCLUDED_UiText_H
#define INCLUDED_UiText_H

#include "shared/userInterface/UiParameter.h"

#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class UiParameterInterface;

// The text of a control as data: literal texts and labels that the page's parameter
// interface answers, formatted into one string whenever the text is needed. Stored as form
// "TEXT" holding form "0000" with one form "PARM" per parameter.
class UiText
{
public:
	UiText();
	// From a reader at its form "TEXT".
	explicit UiText(DataFileReadInterface & reader);

	bool isEmpty() const;
	// Formats the parameters with the suffix and keeps the result.
	std::string const & getText(UiParameterInterface & parameterInterface, std::string const & suffix);
	// The result of the last formatting.
	std::string const & getLastText() const;
	std::vector<UiParameter> const & getParameters() const;
	void addParameter(UiParameter const & parameter);

	void write(DataFileWriteInterface & writer) const;
	// The list "Parameter(s)", one element per parameter.
	void encode(DataEncoder & encoder, CrcString const & domain) const;
	// Replaces every parameter by those of the list.
	void decode(DataEncoder const & encoder);
	// Warnings only.
	void validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool allowEmpty) const;

private:
	std::vector<UiParameter> m_parameters;
	std::string m_text;
};

#endif
