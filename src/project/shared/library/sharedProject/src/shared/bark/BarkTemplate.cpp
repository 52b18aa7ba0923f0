/*
 * Holds one bark's data and moves it between three forms: the tagged data file, the editor's
 * DataEncoder and the accessors used at run time. The constructor and reload both read through
 * load, which fills a copy of the fields. save always writes version 0002. encodeData and
 * decodeData map the same fields to editor entries under the labels shared with save. validate
 * warns about referenced files that do not exist and, for the default popup page, about missing
 * content.
 */
#include "shared/bark/BarkTemplate.h"

#include "shared/core/NameTableReading.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/file/FileSystem.h"
#include "shared/objectAction/ObjectActionFactory.h"

namespace BarkTemplateNamespace
{
	Tag const cms_barkTag = makeTag("BRKT");
	Tag const cms_barkVersion0000 = makeTag("0000");
	Tag const cms_barkVersion0001 = makeTag("0001");
	Tag const cms_barkVersion0002 = makeTag("0002");
	Tag const cms_barkDataTag = makeTag("DATA");
	Tag const cms_barkNamesTag = makeTag("NAME");
	Tag const cms_barkLinesTag = makeTag("BRKV");
	// The close actions' form is present only from version 0001 on.
	Tag const cms_barkCloseActionsTag = makeTag("COAO");

	// The labels of the written file and of the editor.
	char const * const cms_barkClientEffectLabel = "Client Effect";
	char const * const cms_barkTargetLabel = "Client Effect Target Object Template";
	char const * const cms_barkUiPageLabel = "UI Page";
	char const * const cms_barkPortraitLabel = "Portrait";
	char const * const cms_barkNamesLabel = "Names";
	char const * const cms_barkNameLabel = "Name";
	char const * const cms_barkLinesLabel = "Barks";
	char const * const cms_barkLineLabel = "Bark";
	char const * const cms_barkCloseActionLabel = "Close Bark Object Action";

	// Writes one chunk holding every name as a labelled string, in vector order. An empty list
	// still writes the chunk, so load finds it in place.
	void writeBarkNames(DataFileWriteInterface & writer, Tag const tag, std::vector<CrcString> const & names, char const * const label)
	{
		writer.insertChunk(tag);
		for (CrcString const & name : names)
			writer.writeString(name, label);
		writer.exitChunk();
	}
}

using namespace BarkTemplateNamespace;

CrcString const & BarkTemplate::getDefaultUiPage()
{
	// As a function-local static it is built on first use, so a caller during static
	// initialisation still gets a constructed value.
	static CrcString const s_page("ui/hud/bark_popup.uip");
	return s_page;
}

BarkTemplate::BarkTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_fields()
{
	// Set before load, so a 0000 or 0001 file, whose DATA chunk has no UI page, keeps the default.
	m_fields.uiPage = getDefaultUiPage();
	// If open returns no reader, the template keeps only the default page and empty fields.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

BarkTemplate::~BarkTemplate() = default;

void BarkTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// load starts from the current fields, so an older-version file keeps the previous client
	// effect, target and UI page. For example, a file changed from 0002 with page a.uip to 0001
	// still keeps a.uip.
	if (reader)
		load(*reader);
}

void BarkTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_barkTag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_barkVersion0000 && version != cms_barkVersion0001 && version != cms_barkVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// The values a version lacks keep what they were; the lists start empty.
	Fields fields = m_fields;
	fields.names.clear();
	fields.barks.clear();
	fields.closeBarkObjectActions.clear();
	reader.enterForm(version);
	reader.enterChunk(cms_barkDataTag);
	// Version 0002 puts its three extra strings before the portrait, so the portrait's position in
	// the chunk depends on the version.
	if (version == cms_barkVersion0002)
	{
		reader.readString(fields.clientEffect);
		reader.readString(fields.clientEffectTargetObjectTemplate);
		reader.readString(fields.uiPage);
	}
	reader.readString(fields.portrait);
	reader.exitChunk();
	NameTableReading::readNameChunk(reader, cms_barkNamesTag, fields.names);
	NameTableReading::readNameChunk(reader, cms_barkLinesTag, fields.barks);
	// Any version other than 0000 must contain the COAO form here; in 0000 the close actions stay
	// empty.
	if (version != cms_barkVersion0000)
	{
		reader.enterForm(cms_barkCloseActionsTag);
		ObjectActionFactory::readObjectActions(fields.closeBarkObjectActions, reader);
		reader.exitForm();
	}
	reader.exitForm();
	reader.exitForm();

	m_fields = std::move(fields);
}

void BarkTemplate::validate() const
{
	CrcString const & name = getName();
	// The target object template is checked only when an effect is set. With no effect, naming a
	// target is itself warned about.
	if (!m_fields.clientEffect.isEmpty())
	{
		FileResourceExistsValidator::validate(m_fields.clientEffect, name);
		WARNING(!FileSystem::exists(m_fields.clientEffectTargetObjectTemplate, true),
			("%s has invalid Client Effect Target Object Template: %s", name.getString(), m_fields.clientEffectTargetObjectTemplate.getString()));
	}
	else
		WARNING(!m_fields.clientEffectTargetObjectTemplate.isEmpty(), ("%s has a Client Effect Target Object Template, but no Client Effect", name.getString()));

	// Because the constructor sets the default first, an empty page comes only from a 0002 file or
	// the editor storing one.
	if (m_fields.uiPage.isEmpty())
		WARNING(true, ("%s: missing UI Page", name.getString()));
	else
		FileResourceExistsValidator::validate(m_fields.uiPage, name);

	// Any portrait ends the checks here, so names and barks are checked only when there is no
	// portrait.
	if (!m_fields.portrait.isEmpty())
	{
		FileResourceExistsValidator::validate(m_fields.portrait, name);
		return;
	}
	// Only the default popup needs a portrait, a name and a line.
	if (m_fields.uiPage != getDefaultUiPage())
		return;
	// Reached only with no portrait and the default page. For example, such a file with two names
	// and no barks gets the missing icon and missing bark warnings but no name warning.
	WARNING(true, ("%s: missing icon", name.getString()));
	WARNING(m_fields.names.empty(), ("%s: missing name entry", name.getString()));
	WARNING(m_fields.barks.empty(), ("%s: missing bark entry", name.getString()));
}

// The DATA strings are written in the order load reads them for 0002.
void BarkTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_barkTag);
	writer.insertForm(cms_barkVersion0002);
	writer.insertChunk(cms_barkDataTag);
	writer.writeString(m_fields.clientEffect, cms_barkClientEffectLabel);
	writer.writeString(m_fields.clientEffectTargetObjectTemplate, cms_barkTargetLabel);
	writer.writeString(m_fields.uiPage, cms_barkUiPageLabel);
	writer.writeString(m_fields.portrait, cms_barkPortraitLabel);
	writer.exitChunk();
	writeBarkNames(writer, cms_barkNamesTag, m_fields.names, cms_barkNameLabel);
	writeBarkNames(writer, cms_barkLinesTag, m_fields.barks, cms_barkLineLabel);
	// COAO is written even with no actions, because load expects the form in every version after
	// 0000.
	writer.insertForm(cms_barkCloseActionsTag);
	ObjectActionFactory::writeObjectActions(m_fields.closeBarkObjectActions, writer);
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
}

void BarkTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFileName(cms_barkClientEffectLabel, "Select Client Effect", "clienteffect", m_fields.clientEffect, false);
	encoder.setFileName(cms_barkTargetLabel, "Select Object", "object", m_fields.clientEffectTargetObjectTemplate, false);
	encoder.setFileName(cms_barkUiPageLabel, "Select UI Page", "ui", m_fields.uiPage, false);
	encoder.setFileName(cms_barkPortraitLabel, "Select Icon", "icon", m_fields.portrait, false);
	// Names and barks are edited as string lists whose items carry the singular label.
	encoder.setStringList(cms_barkNamesLabel, cms_barkNameLabel, m_fields.names);
	encoder.setStringList(cms_barkLinesLabel, cms_barkLineLabel, m_fields.barks);
	ObjectActionFactory::encodeObjectActions(cms_barkCloseActionLabel, m_fields.closeBarkObjectActions, encoder, nullptr);
}

// Unlike load, which works on a copy, decodeData writes straight into m_fields.
void BarkTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFileName(cms_barkClientEffectLabel, m_fields.clientEffect);
	encoder.getFileName(cms_barkTargetLabel, m_fields.clientEffectTargetObjectTemplate);
	encoder.getFileName(cms_barkUiPageLabel, m_fields.uiPage);
	encoder.getFileName(cms_barkPortraitLabel, m_fields.portrait);
	encoder.getStringList(cms_barkNamesLabel, cms_barkNameLabel, m_fields.names);
	encoder.getStringList(cms_barkLinesLabel, cms_barkLineLabel, m_fields.barks);
	ObjectActionFactory::decodeObjectActions(cms_barkCloseActionLabel, m_fields.closeBarkObjectActions, encoder, nullptr);
}

CrcString const & BarkTemplate::getClientEffect() const { return m_fields.clientEffect; }
CrcString const & BarkTemplate::getClientEffectTargetObjectTemplate() const { return m_fields.clientEffectTargetObjectTemplate; }
CrcString const & BarkTemplate::getUiPage() const { return m_fields.uiPage; }
CrcString const & BarkTemplate::getPortrait() const { return m_fields.portrait; }
std::vector<CrcString> const & BarkTemplate::getNames() const { return m_fields.names; }
std::vector<CrcString> const & BarkTemplate::getBarks() const { return m_fields.barks; }
ObjectAction::List const & BarkTemplate::getCloseBarkObjectActions() const { return m_fields.closeBarkObjectActions; }
