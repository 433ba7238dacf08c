// A port on 127.0.0.1 with nothing listening: bound to an ephemeral port, then closed.
// Tests use it for the "server unreachable" cases.
#pragma once

int unusedLocalPort();
