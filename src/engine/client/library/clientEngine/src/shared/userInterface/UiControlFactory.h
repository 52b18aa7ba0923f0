#ifndef INCLUDED_UiControlFactory_H
#define INCLUDED_UiControlFactory_H

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"

#include <memory>

class DataFileReadInterface;
class UiControl;

// Turns stored controls into control objects. Two registries keyed by the kinds' tags: the
// file factory ("UiControlFileFactory") reads a kind's own form, the default factory
// ("UiControlDefaultFactory") makes a kind with default data. create reads the kind's form
// and then the common block "BDAT" with the control's children, so a whole tree is built
// depth first, in file order.
//
// A kind registers itself at set-up, usually through installKind:
//
//   class FolderUiControl : public UiControl
//   {
//   public:
//       static Tag const cms_tag;                        // makeTag("FLDC")
//       static void install() { UiControlFactory::installKind<FolderUiControl>("FolderUiControl"); }
//       FolderUiControl();                               // UiControl("FolderUiControl"), defaults
//       void load(DataFileReadInterface & reader);       // reads FORM "FLDC" only
//       ...
//   };
class UiControlFactory
{
public:
	typedef std::shared_ptr<UiControl> (*DefaultCreator)();
	typedef std::shared_ptr<UiControl> (*FileCreator)(DataFileReadInterface & reader);

	// Controls nest no deeper than this, counting the controls of embedded pages too; a
	// deeper file is a format error naming the file.
	static int const cms_maximumNesting = 48;

	// Both registries, and their remove step "UiControlFactory".
	static void install();
	static bool isInstalled();

	// Fatal when the tag is bound already or the file creator is null.
	static void registerControl(Tag tag, DefaultCreator defaultCreator, FileCreator fileCreator);
	// Fatal when the tag is not bound.
	static void unregisterControl(Tag tag);

	// The reader stands at a control's kind form. An unknown tag is fatal.
	static std::shared_ptr<UiControl> create(DataFileReadInterface & reader);
	// A control of the kind with default data; empty for an unknown tag.
	static std::shared_ptr<UiControl> createDefault(Tag tag);

	// Registers Kind::cms_tag with creators made from Kind's default constructor and its
	// load (DataFileReadInterface &), and puts the remove step, named by the class name,
	// on the ExitChain.
	template <typename Kind>
	static void installKind(char const * className);

private:
	template <typename Kind>
	static std::shared_ptr<UiControl> createKindDefault()
	{
		return std::make_shared<Kind>();
	}

	template <typename Kind>
	static std::shared_ptr<UiControl> createKindFromFile(DataFileReadInterface & reader)
	{
		std::shared_ptr<Kind> const control = std::make_shared<Kind>();
		control->load(reader);
		return control;
	}

	template <typename Kind>
	static void removeKind()
	{
		unregisterControl(Kind::cms_tag);
	}
};

template <typename Kind>
void UiControlFactory::installKind(char const * const className)
{
	registerControl(Kind::cms_tag, &createKindDefault<Kind>, &createKindFromFile<Kind>);
	ExitChain::add(&removeKind<Kind>, className);
}

#endif
