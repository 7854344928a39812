/* The random generator of the GNU C library's rand() and srand() (its default additive
   feedback generator, x[i] = x[i-3] + x[i-31], seeded by a Park-Miller sequence), so that a
   game seeded alike draws the same numbers in the page as on a desktop. */
#ifndef GLIBC_RANDOM_H
#define GLIBC_RANDOM_H

#include <stdint.h>

typedef struct {
	int32_t table[34];
	int next; /* where in the table the next draw is written */
} GlibcRandom;

static inline void GlibcRandomSeed(GlibcRandom *random, unsigned seed)
{
	int32_t *r = random->table;
	r[0] = seed == 0 ? 1 : (int32_t)seed;
	for (int i = 1; i < 31; i++) {
		/* 16807 * r[i-1] % 2147483647 without overflow (Schrage) */
		const int32_t hi = r[i - 1] / 127773, lo = r[i - 1] % 127773;
		int32_t word = 16807 * lo - 2836 * hi;
		if (word < 0) word += 2147483647;
		r[i] = word;
	}
	for (int i = 31; i < 34; i++) r[i] = r[i - 31];
	random->next = 0;
	for (int i = 34; i < 344; i++) {
		const int k = random->next;
		random->table[k] = (int32_t)((uint32_t)random->table[(k + 34 - 31) % 34] +
		                             (uint32_t)random->table[(k + 34 - 3) % 34]);
		random->next = (k + 1) % 34;
	}
}

/* 0 .. 2^31 - 1 */
static inline int GlibcRandomNext(GlibcRandom *random)
{
	const int k = random->next;
	const uint32_t word = (uint32_t)random->table[(k + 34 - 31) % 34] +
	                      (uint32_t)random->table[(k + 34 - 3) % 34];
	random->table[k] = (int32_t)word;
	random->next = (k + 1) % 34;
	return (int)(word >> 1);
}

#endif
