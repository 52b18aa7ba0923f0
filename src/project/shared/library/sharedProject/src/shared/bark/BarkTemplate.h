#ifndef INCLUDED_BarkTemplate_H
#define INCLUDED_BarkTemplate_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/resource/FileResource.h"

#include <vector>

class DataFileReadInterface;

// A bark: a short popup in which a non-player character speaks to the player, its lines shown
// one after another with names and a portrait, optionally after a client effect. Read from
// ".brk" files, fetched through BarkTemplateList:
//
//   FORM "BRKT" > FORM "0000" to "0002" >
//     "0000"  CHUNK "DATA" {portrait}, CHUNK "NAME" of names, CHUNK "BRKV" of barks
//     "0001"  as "0000", then FORM "COAO" of the close actions (an optional "ACTL")
//     "0002"  CHUNK "DATA" {client effect, its target's object template, UI page, portrait},
//             then as "0001"
//
// Saving writes "0002". Each read builds the template afresh and takes it only once the file
// has been read. The close actions are kept and edited; no client code performs them.
class BarkTemplate : public FileResource
{
public:
	// The popup's page unless the file names another.
	static CrcString const & getDefaultUiPage();

	// Reads the file; a missing one is fatal.
	explicit BarkTemplate(CrcString const & fileName);
	~BarkTemplate() override;

	// Warns about the client effect and its target, the UI page and the portrait, and, with the
	// default page and no portrait, about a missing icon, name or bark.
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	// Entries the encoder lacks leave their fields as they are.
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

	CrcString const & getClientEffect() const;
	CrcString const & getClientEffectTargetObjectTemplate() const;
	CrcString const & getUiPage() const;
	CrcString const & getPortrait() const;
	// Addressed by index.
	std::vector<CrcString> const & getNames() const;
	// Shown one at a time, in order.
	std::vector<CrcString> const & getBarks() const;
	ObjectAction::List const & getCloseBarkObjectActions() const;

private:
	struct Fields
	{
		CrcString clientEffect;
		CrcString clientEffectTargetObjectTemplate;
		CrcString uiPage;
		CrcString portrait;
		std::vector<CrcString> names;
		std::vector<CrcString> barks;
		ObjectAction::List closeBarkObjectActions;
	};

	void load(DataFileReadInterface & reader);

	Fields m_fields;
};

#endif
