#ifndef INCLUDED_ClipFactory_H
#define INCLUDED_ClipFactory_H

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"

#include <memory>

class Clip;
class DataFileReadInterface;

// Turns stored clips into clip objects. Two factories keyed by the kinds' tags: the file
// factory ("ClipFileFactory", which reports unknown tags) makes a clip from a reader, the
// default factory ("ClipDefaultFactory") a clip with default data, for editors. A kind
// registers itself at the client engine's set-up through installKind, which also puts the
// kind's unbinding on the ExitChain under its class name:
//
//   class FolderClip : public Clip
//   {
//   public:
//       static Tag const cms_tag;                        // makeTag("FLDC")
//       static void install() { ClipFactory::installKind<FolderClip>("FolderClip"); }
//       FolderClip();                                    // Clip("FolderClip"), defaults
//       void read(DataFileReadInterface & reader) override;
//       ...
//   };
class ClipFactory
{
public:
	typedef std::shared_ptr<Clip> (*DefaultCreateFunction)();
	typedef std::shared_ptr<Clip> (*CreateFunction)(DataFileReadInterface & reader);

	// Clips nest no deeper than this (children of children, within one file); a deeper file
	// is a format error naming the file, before its reading could run the stack out.
	static int const cms_maximumNesting = 32;

	// Both factories, and their remove step "ClipFactory".
	static void install();
	static bool isInstalled();
	// Fatal when the tag is bound already or the create function is null.
	static void bind(Tag tag, DefaultCreateFunction defaultCreateFunction, CreateFunction createFunction);
	// Fatal when the tag is not bound.
	static void unbind(Tag tag);
	// The reader stands at a clip's kind form; the new clip's children know it as their
	// parent. An unbound tag is fatal.
	static std::shared_ptr<Clip> create(DataFileReadInterface & reader);
	// A clip of the kind with default data; empty for an unbound tag.
	static std::shared_ptr<Clip> createDefault(Tag tag);

	template <typename Kind>
	static void installKind(char const * className);

private:
	template <typename Kind>
	static std::shared_ptr<Clip> createKindDefault()
	{
		return std::make_shared<Kind>();
	}

	template <typename Kind>
	static std::shared_ptr<Clip> createKindFromFile(DataFileReadInterface & reader)
	{
		std::shared_ptr<Kind> const clip = std::make_shared<Kind>();
		clip->read(reader);
		return clip;
	}

	template <typename Kind>
	static void removeKind()
	{
		unbind(Kind::cms_tag);
	}
};

template <typename Kind>
void ClipFactory::installKind(char const * const className)
{
	bind(Kind::cms_tag, &createKindDefault<Kind>, &createKindFromFile<Kind>);
	ExitChain::add(&removeKind<Kind>, className);
}

#endif
