/* fph's dialogue as a C program on stdio would have it: printf for the texts, scanf's "%i"
   for the numbers, which reads them as integer constants are written, as fph does. Its texts
   are fph's (src/dialogue/texts.h), which bench/run checks by comparing what it writes with
   what fph writes. */

#include <stdio.h>

int main(void) {
    int time = 0;
    int frags = 0;
    printf(
        "ZORVEK -- Vrennick\n"
        "Follow the simple on screen instructions to get your FPH\n"
        "----------------------------------------------------\n"
        "----------------------------------------------------\n"
        "Time :\n");
    const int time_read = scanf("%i", &time);
    printf("Frags : \n");
    if (scanf("%i", &frags) != 1 || time_read != 1 || time == 0) {
        return 1;
    }
    printf("Your Frags Per Hour : %i", frags / time * 60);
    return fflush(stdout) == 0 ? 0 : 1;
}
