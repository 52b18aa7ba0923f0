#include "shared/userInterface/expression/UiExpressionKinds.h"

#include "shared/data/DataFileError.h"

namespace UiExpressionKindsNamespace
{
	// Levels of the trees being read; the three families nest within one another.
	int ms_readDepth = 0;
}

using namespace UiExpressionKindsNamespace;

UiExpressionKinds::ReadDepth::ReadDepth(DataFileReadInterface & reader)
{
	if (ms_readDepth >= UiExpression::cms_maximumDepth)
		DataFileError::throwFormatError("UiExpression: [%s] expression nested deeper than %d levels, path=[%s]", reader.getFileName().getString(), UiExpression::cms_maximumDepth, reader.getCurrentPath().c_str());
	++ms_readDepth;
}

UiExpressionKinds::ReadDepth::~ReadDepth()
{
	--ms_readDepth;
}
