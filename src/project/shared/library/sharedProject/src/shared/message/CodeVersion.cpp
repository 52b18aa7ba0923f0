/*
 * Holds the code version as one constant that getCodeVersion returns and log reports, so changing
 * it changes both at once.
 */
#include "shared/message/CodeVersion.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"

namespace CodeVersionNamespace
{
	int const cms_codeVersion = 62020;
}

using namespace CodeVersionNamespace;

// ======================================================================

int CodeVersion::getCodeVersion()
{
	return cms_codeVersion;
}

void CodeVersion::log()
{
	if (!Os::isTool())
		REPORT_INFORMATION(("CodeVersion: %d", cms_codeVersion));
}
