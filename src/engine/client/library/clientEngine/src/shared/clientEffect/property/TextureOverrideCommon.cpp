/*
 * Helpers shared by the texture-override property code: reading a four-character tag stored as a
 * string, fetching the reference appearance template by name, and warning about how a reference
 * compares with an object template. Bad tag text stops the program; the validation problems only
 * produce warnings.
 */
#include "shared/clientEffect/property/TextureOverrideCommon.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/ObjectTemplate.h"

#include <string>

Tag TextureOverrideCommon::readTag(DataFileReadInterface & reader)
{
	std::string text;
	reader.readString(text);
	// A tag cut or padded would name no texture of any shader: the data is broken.
	bool const fourCharacters = text.size() == 4 && text.find('\0') == std::string::npos;
	// StringUtilities::makePrintable is applied to the text before it goes into the message.
	FATAL(!fourCharacters, ("[%s] Invalid string passed to ConvertTagToString(%s).", reader.getFileName().getString(), StringUtilities::makePrintable(text).c_str()));
	return tagFromText(text.c_str());
}

std::shared_ptr<AppearanceTemplate const> TextureOverrideCommon::fetchReference(CrcString const & referenceName)
{
	// An empty name returns null without asking the appearance template list.
	if (referenceName.isEmpty())
		return nullptr;
	return AppearanceTemplateList::fetch(referenceName);
}

void TextureOverrideCommon::validateReference(char const * const className, CrcString const & referenceName, ObjectTemplate const & objectTemplate, bool const overridesNothing, bool const stopAtMissingReference)
{
	char const * const objectTemplateName = objectTemplate.getName().getString();
	if (referenceName.isEmpty())
	{
		// Always warns when the name is empty; the flag below decides whether the other checks
		// still run.
		WARNING(true, ("%s::validate(%s): missing reference appearance template", className, objectTemplateName));
		// Stopping here skips the mismatch warning that an empty name would otherwise trigger
		// against a named appearance.
		if (stopAtMissingReference)
			return;
	}
	WARNING(referenceName != objectTemplate.getAppearanceTemplateName(), ("%s::validate: reference appearance template (%s) doesn't match the object template's (%s) appearance template (%s)", className, referenceName.getString(), objectTemplateName, objectTemplate.getAppearanceTemplateName().getString()));
	// The caller works out overridesNothing; this only reports it.
	WARNING(overridesNothing, ("%s::validate(%s): property is specified but doesn't override anything", className, objectTemplateName));
}
