/*
 * Keeps the installed check in a namespace-scope shared pointer and hands each validate call to it
 * with its arguments unchanged, the display key pointer included; while the pointer is empty, a
 * call does nothing.
 */
#include "shared/validation/TextDisplayWidthValidator.h"

namespace TextDisplayWidthValidatorNamespace
{
	std::shared_ptr<TextDisplayWidthValidator::Implementation> ms_textDisplayWidthValidator;
}

using namespace TextDisplayWidthValidatorNamespace;

TextDisplayWidthValidator::Implementation::~Implementation() = default;

void TextDisplayWidthValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_textDisplayWidthValidator = implementation;
}

void TextDisplayWidthValidator::validate(std::string const & text, CrcString const & resourceName, char const * const displayKey)
{
	if (ms_textDisplayWidthValidator)
		ms_textDisplayWidthValidator->validate(text, resourceName, displayKey);
}
