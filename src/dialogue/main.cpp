// fph: asks for the minutes played and the frags scored, and answers with frags per hour.

#include "console/standard_streams.h"
#include "dialogue/dialogue.h"

int main() {
    console::standard_streams streams;
    const int status = dialogue::run(streams.input, streams.output, streams.errors);

    // Whoever reads standard input next starts where the entries stopped.
    streams.input.rewind_read_ahead();
    return status;
}
