/*
 * Installs the configuration, parameter table, font list, sample and sound-template lists, then
 * the three style tables, without the rest of the client user interface.
 */
#include "clientTestSupport/UiTextInstalls.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/FontList.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiTextStyleTable.h"

void UiTextInstalls::installTextAndStyles()
{
	ClientEngineConfig::install();
	UiParameterTable::install();
	FontList::install();
	SampleList::install();
	SoundTemplateList::install();
	SoundTemplate::install();
	// The style tables come last, after the font and sound lists.
	UiTextStyleTable::install();
	UiButtonStyleTable::install();
	UiCheckboxStyleTable::install();
}
