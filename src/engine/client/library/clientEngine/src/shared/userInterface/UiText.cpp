/*
 * Holds a control's text as a list of parameters and turns them into one string through a
 * parameter interface. Parameters come from nested data-file forms, from an editor's encoded list
 * or from addParameter. getText formats them into a kept string, which getLastText returns until
 * the next formatting. write produces the same nesting that the reading constructor expects.
 */
#include "shared/userInterface/UiText.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace UiTextNamespace
{
	Tag const cms_textFormTag = makeTag("TEXT");
	Tag const cms_textVersionTag = makeTag("0000");
	char const * const cms_textListName = "Parameter(s)";
	char const * const cms_textTypeName = "Type";
}

using namespace UiTextNamespace;

UiText::UiText() = default;

UiText::UiText(DataFileReadInterface & reader)
{
	reader.enterForm(cms_textFormTag);
	// Only version 0000 is read; any other tag is handed to the reader's report, and the outer
	// form is exited in both branches.
	if (reader.getCurrentTag() == cms_textVersionTag)
	{
		reader.enterForm(cms_textVersionTag);
		// Each parameter is built from the reader in turn until the version form ends.
		while (!reader.isAtEndOfForm())
			m_parameters.emplace_back(reader);
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

bool UiText::isEmpty() const
{
	return m_parameters.empty();
}

std::string const & UiText::getText(UiParameterInterface & parameterInterface, std::string const & suffix)
{
	// The result lives in the member, so the returned reference stays valid until the next
	// getText, and getLastText can return it without a parameter interface.
	m_text.clear();
	parameterInterface.formatParameters(m_parameters, suffix, m_text);
	return m_text;
}

std::string const & UiText::getLastText() const
{
	return m_text;
}

std::vector<UiParameter> const & UiText::getParameters() const
{
	return m_parameters;
}

void UiText::addParameter(UiParameter const & parameter)
{
	m_parameters.push_back(parameter);
}

void UiText::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_textFormTag);
	writer.insertForm(cms_textVersionTag);
	for (UiParameter const & parameter : m_parameters)
		parameter.save(writer);
	writer.exitForm();
	writer.exitForm();
}

void UiText::encode(DataEncoder & encoder, CrcString const & domain) const
{
	DataEncoder elementTemplate;
	// The template gives the shape of one element: a Type selection among the parameter type
	// names, starting empty.
	elementTemplate.setStringSelection(cms_textTypeName, UiParameterTable::getTypeNames(), CrcString());
	// Sized up front so that each parameter encodes into the element of its own index.
	std::vector<DataEncoder> elements(m_parameters.size());
	for (size_t index = 0; index < m_parameters.size(); ++index)
		m_parameters[index].encodeData(elements[index], domain);
	encoder.setList(cms_textListName, elementTemplate, elements);
}

void UiText::decode(DataEncoder const & encoder)
{
	std::vector<DataEncoder> elements;
	// Cleared before the lookup, so a missing list leaves the text with no parameters rather than
	// the old ones.
	m_parameters.clear();
	if (!encoder.getList(cms_textListName, elements))
		return;
	for (DataEncoder const & element : elements)
		m_parameters.emplace_back().decodeData(element);
}

void UiText::validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool const allowEmpty) const
{
	// An empty text warns only when the caller does not allow it; each parameter still runs its
	// own checks.
	WARNING(m_parameters.empty() && !allowEmpty, ("UiText::validate(%s): '%s' contains no text", ownerName.getString(), elementName.getString()));
	for (UiParameter const & parameter : m_parameters)
		parameter.validate(domain, ownerName, elementName.getStdString());
}
