/*
 * Plays another cutscene's top-level clips inside this clip's time span. read and decodeData both
 * end in setCutscene, which keeps the name and fetches the cutscene from CutsceneList unless the
 * list reports that the fetch would close a cycle. render shifts time to the clip's start and
 * multiplies alpha by the clip's fade. A file-wide depth counter, raised by a scope object for the
 * length of each nested draw, stops recursion at cms_maximumNesting.
 */
#include "shared/cutscene/CutsceneClip.h"

#include "shared/cutscene/ClipFactory.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace CutsceneClipNamespace
{
	Tag const cms_cutsceneClipVersion0000 = makeTag("0000");
	char const * const cms_cutsceneName = "Cutscene";

	// The nested cutscenes being drawn, outermost first.
	int ms_cutsceneNestingDepth = 0;

	// Raises the depth for its lifetime and lowers it on every exit from the enclosing scope, so
	// the count stays balanced. Copying is deleted so that each object counts once.
	class CutsceneNestingScope
	{
	public:
		CutsceneNestingScope() { ++ms_cutsceneNestingDepth; }
		~CutsceneNestingScope() { --ms_cutsceneNestingDepth; }
		CutsceneNestingScope(CutsceneNestingScope const &) = delete;
		CutsceneNestingScope & operator=(CutsceneNestingScope const &) = delete;
	};
}

using namespace CutsceneClipNamespace;

Tag const CutsceneClip::cms_tag = makeTag("CUTC");

void CutsceneClip::install()
{
	ClipFactory::installKind<CutsceneClip>("CutsceneClip");
}

CutsceneClip::CutsceneClip() :
	Clip("CutsceneClip"),
	m_cutsceneName(),
	m_cutscene()
{
}

CutsceneClip::~CutsceneClip() = default;

Tag CutsceneClip::getTag() const
{
	return cms_tag;
}

void CutsceneClip::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writeClip(writer);
	writer.insertChunk(cms_cutsceneClipVersion0000);
	writer.writeString(m_cutsceneName, cms_cutsceneName);
	writer.exitChunk();
	writer.exitForm();
}

void CutsceneClip::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	readClip(reader);
	// An unexpected tag is reported, and the chunk is then entered as "0000" regardless.
	if (reader.getCurrentTag() != cms_cutsceneClipVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_cutsceneClipVersion0000);
	CrcString fileName;
	reader.readString(fileName);
	reader.exitChunk();
	reader.exitForm();
	// The name is resolved only after the clip's form is closed, through the same path decodeData
	// uses.
	setCutscene(fileName);
}

void CutsceneClip::setCutscene(CrcString const & fileName)
{
	m_cutsceneName = fileName;
	// The previous cutscene is let go before either early return, so an empty or cyclic name
	// leaves the clip holding none.
	m_cutscene.reset();
	if (fileName.isEmpty())
		return;
	// Non-empty while the named file is still being loaded further up the stack, for example a.cut
	// loading a clip that names a.cut; a fetch then would recurse.
	std::string const cycle = CutsceneList::describeCycle(fileName);
	if (!cycle.empty())
	{
		WARNING(true, ("CutsceneClip: %s refers back to itself through CutsceneList: %s; the clip plays nothing", fileName.getString(), cycle.c_str()));
		return;
	}
	m_cutscene = CutsceneList::fetch(fileName);
}

void CutsceneClip::render(Cutscene const & context, UiRenderer & renderer, float const time, float const scaleX, float const scaleY, float const alpha, float const offsetX, float const offsetY)
{
	// There are three ways out: no cutscene, a time outside the clip, or a depth already at 8.
	// When two cutscenes come to name each other after a reload, the draw returns here at that
	// depth.
	if (!m_cutscene || !isActiveAt(time) || ms_cutsceneNestingDepth >= cms_maximumNesting)
		return;
	CutsceneNestingScope const nesting;
	// A clip starting at 2.0 s and drawn at 3.5 s gives the nested clips 1.5 s. Scales and offsets
	// pass through unchanged, so the nested clips use this canvas's coordinates.
	float const localTime = time - getAbsoluteStartTime();
	float const nestedAlpha = alpha * getFadeAlpha(time);
	for (std::shared_ptr<Clip> const & clip : m_cutscene->getClips())
		clip->render(context, renderer, localTime, scaleX, scaleY, nestedAlpha, offsetX, offsetY);
}

void CutsceneClip::encodeData(DataEncoder & encoder) const
{
	encoder.setFileName(cms_cutsceneName, "Select Cutscene", "cutscene", m_cutsceneName, false);
}

void CutsceneClip::decodeData(DataEncoder const & encoder)
{
	CrcString fileName;
	// A missing field leaves the current name and cutscene untouched.
	if (encoder.getFileName(cms_cutsceneName, fileName))
		setCutscene(fileName);
}

void CutsceneClip::validate(CrcString const &) const
{
}

std::shared_ptr<Cutscene const> const & CutsceneClip::getCutscene() const
{
	return m_cutscene;
}
